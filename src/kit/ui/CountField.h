#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kit {

// A count that the user types into an edit field: a whole number from 1 to the largest int, which blanks may
// follow. Nothing for any other text.
std::optional<int> ParseCount(const std::wstring& text);

// Lets an up-down control step the count in its buddy field from 1 up to the highest value that it can show.
void SetCountRange(HWND spin);

}  // namespace kit
