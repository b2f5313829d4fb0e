#pragma once

#include <windows.h>

#include <string>

namespace example {

// Saves what the screen shows in the window's client area as a PNG file. Throws when it cannot.
void SavePicture(HWND window, const std::wstring& file);

}  // namespace example
