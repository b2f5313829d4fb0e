#pragma once

#include <string>
#include <string_view>

// Character conversion and comparison through ICU, which is loaded when it is first needed. All of these
// throw exception::LibraryNotLoaded when it is missing.
namespace hv::vek::osdep {

// An empty converter name means the default code page; a null or unknown one throws exception::InvalidLocale.
// What cannot be converted becomes "?".
std::wstring AnsiToWide(std::string_view text, const char* converterName = "");
std::string WideToAnsi(std::wstring_view text, const char* converterName = "");

// Compares two terminated texts after full case folding: negative, 0 or positive.
int IcuCompareNoCase(const wchar_t* first, const wchar_t* second);

}  // namespace hv::vek::osdep
