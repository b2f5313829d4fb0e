#include "support/TestWindow.h"

#include <stdexcept>

#include "support/MessagePump.h"

namespace gorq::test {
namespace {

constexpr LONG kMargin = 40;

RECT Placement(int width, int height) {
    return {kMargin, kMargin, kMargin + width, kMargin + height};
}

}  // namespace

TestWindow::TestWindow(int clientWidth, int clientHeight) {
    Create({.text = L"Test",
            .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
            .rect = Placement(clientWidth, clientHeight)});
    const auto isActive = [this] {
        return GetForegroundWindow() == Handle() || SetForegroundWindow(Handle());
    };
    if (!Handle() || !PumpUntil(isActive)) throw std::runtime_error("the test window cannot be shown");
}

void TestWindow::Fill(HWND child) {
    content_ = child;
    const RECT client = ClientRect();
    OnSize(client.right, client.bottom);
    SetFocus(child);
    PumpMessages();
}

void TestWindow::Resize(int clientWidth, int clientHeight) {
    Move(Placement(clientWidth, clientHeight));
    PumpMessages();
}

void TestWindow::OnSize(int width, int height) {
    if (content_) MoveWindow(content_, 0, 0, width, height, TRUE);
}

}  // namespace gorq::test
