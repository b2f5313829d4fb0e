/*
 * Holds the String members that need conversion, searching or comparison.
 */
#include "hv/vek/String.h"

#include <cwchar>

#include "hv/vek/osdep/Conversion.h"

namespace hv::vek {

String::String(const char* text) : buffer_(osdep::AnsiToWide(text ? text : "")) {}

String String::SubString(std::size_t start, std::size_t count) const {
    // The check keeps substr from throwing beyond the end. On "abc", start 1 and count 5 give
    // "bc".
    return start < Length() ? String(View().substr(start, count)) : String();
}

int String::Compare(const String& other) const noexcept {
    return std::wcscmp(CStr(), other.CStr());
}

int String::CompareNoCase(std::wstring_view other) const {
    return osdep::IcuCompareNoCase(View(), other);
}

}  // namespace hv::vek
