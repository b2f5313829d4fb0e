#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

// Encrypts a text so that only the current user can read it again.
std::optional<std::vector<unsigned char>> Protect(std::wstring_view text);
// Nothing for bytes that are damaged or belong to another user.
std::optional<std::wstring> Unprotect(std::span<const unsigned char> bytes);

}  // namespace standins
