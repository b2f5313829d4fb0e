#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace gorq {

// A cursor over a text, which must outlive it and the tokens that it gives.
class StringTokenizer {
public:
    explicit StringTokenizer(std::wstring_view text) noexcept : text_(text) {}

    // Skips the characters of `skip`, takes those up to the first one of `stop` and moves past that one.
    // The token is empty when a stop character comes first; there is none when only skipped characters
    // remain.
    std::optional<std::wstring_view> NextToken(std::wstring_view skip, std::wstring_view stop) noexcept;

private:
    std::wstring_view text_;
    std::size_t position_ = 0;
};

// What separates the parts of a tag and its attributes.
inline constexpr std::wstring_view kWhiteSpace = L" \t\r\n";

// The text without the given characters at both ends.
std::wstring_view Trim(std::wstring_view text, std::wstring_view characters) noexcept;

}  // namespace gorq
