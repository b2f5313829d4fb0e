#pragma once

#include <string>
#include <string_view>

namespace standins {

// What is not valid in the one form becomes U+FFFD in the other.
std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace standins
