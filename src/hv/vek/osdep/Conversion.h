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

// Compares two texts after full case folding: negative, 0 or positive. Each text ends at its first 0 unit, if
// it holds one before its end, as a terminated text would.
int IcuCompareNoCase(std::wstring_view first, std::wstring_view second);

}  // namespace hv::vek::osdep
