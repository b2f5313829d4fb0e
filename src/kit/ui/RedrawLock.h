#pragma once

#include <windows.h>

namespace kit {

// Holds back the painting of a window for one scope and invalidates it once at the end.
// A null or hidden window is left alone: switching its painting back on would show it.
class RedrawLock {
public:
    explicit RedrawLock(HWND window) : window_(window && IsWindowVisible(window) ? window : nullptr) {
        if (window_) SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
    }
    ~RedrawLock() {
        if (!window_) return;
        SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

private:
    HWND window_;
};

}  // namespace kit
