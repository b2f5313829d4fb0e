#include "Tour.h"

#include <initializer_list>

#include "MainWindow.h"
#include "Picture.h"

namespace example {
namespace {

void HandleMessages(const MainWindow& window) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) window.Dispatch(message);
}

void Press(const MainWindow& window, std::initializer_list<WPARAM> keys) {
    for (const WPARAM key : keys) {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
        HandleMessages(window);
    }
}

}  // namespace

void TakeTour(const MainWindow& window, const std::wstring& pictureFile) {
    constexpr int kDeepestLevel = 12;
    SetWindowPos(window.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    HandleMessages(window);

    // Down the first branch until an instance can be marked; then mark a neighbour too.
    Press(window, {VK_HOME});
    for (int level = 0; level < kDeepestLevel && window.CountMarked() == 0; ++level) {
        Press(window, {VK_RIGHT, VK_DOWN, VK_SPACE});
    }
    Press(window, {VK_DOWN, VK_DOWN, VK_SPACE});
    // Back up until an instance can be selected.
    for (int row = 0; row < kDeepestLevel && window.CountSelected() == 0; ++row) Press(window, {VK_UP});
    if (window.CountSelected() + window.CountMarked() == 0) {
        throw std::runtime_error("The browser shows nothing to select or mark.");
    }

    RedrawWindow(window.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HandleMessages(window);
    SavePicture(window.Window(), pictureFile);
}

}  // namespace example
