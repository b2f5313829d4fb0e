#pragma once

#include <windows.h>

namespace kit {

// Keeps a window from taking input for as long as it lives, as a modal window does for its owner. A window
// that somebody else has disabled already is left alone: enabling it again is theirs.
class DisabledWindow {
public:
    explicit DisabledWindow(HWND window) noexcept
        : window_(window && IsWindowEnabled(window) ? window : nullptr) {
        if (window_) EnableWindow(window_, FALSE);
    }
    ~DisabledWindow() {
        if (window_) EnableWindow(window_, TRUE);
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    HWND window_;
};

}  // namespace kit
