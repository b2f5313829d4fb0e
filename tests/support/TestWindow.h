#pragma once

#include "kit/ui/Window.h"

namespace gorq::test {

// A visible, active top-level window to put the windows under test in.
class TestWindow : public kit::Window {
public:
    explicit TestWindow(int clientWidth = 640, int clientHeight = 480);

    // Makes a child fill the client area from now on, gives it the focus and lets it paint.
    void Fill(HWND child);
    void Resize(int clientWidth, int clientHeight);

protected:
    void OnSize(int width, int height) override;

private:
    HWND content_ = nullptr;
};

}  // namespace gorq::test
