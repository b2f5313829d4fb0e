#pragma once

#include <windows.h>

#include <string>

namespace gorq::test {

// Saves what the screen shows in a window's place, popups over it included, as screenshots/NAME.png
// beside the program. Handles no input, so it may be used inside a menu or a drag.
bool SaveScreenshot(HWND window, const std::wstring& name);

// The colour that a window shows at a point of its client area, once it has painted.
COLORREF PixelAt(HWND window, POINT client);

}  // namespace gorq::test
