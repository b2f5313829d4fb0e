#include "kit/ui/ResizableDialog.h"

#include <algorithm>

#include "kit/ui/Geometry.h"

namespace kit {
namespace {

bool CaptionIsInReach(const RECT& rect) {
    constexpr int kGrip = 32;  // So much of the caption must show for the mouse to get hold of it.
    const int captionMiddle = rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    const RECT caption = {rect.left + kGrip, captionMiddle, rect.right - kGrip, captionMiddle + 1};
    return MonitorFromRect(&caption, MONITOR_DEFAULTTONULL) != nullptr;
}

RECT MovedOntoNearestScreen(const RECT& rect) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) return rect;
    const RECT& area = monitor.rcWork;
    const int width = std::min(Width(rect), Width(area));
    const int height = std::min(Height(rect), Height(area));
    const LONG left = std::clamp(rect.left, area.left, area.right - width);
    const LONG top = std::clamp(rect.top, area.top, area.bottom - height);
    return {left, top, left + width, top + height};
}

}  // namespace

bool ResizableDialog::OnInitDialog() {
    const RECT window = ScreenRect();
    const RECT client = ClientRect();
    smallestWindow_ = {Width(window), Height(window)};
    smallestClient_ = {Width(client), Height(client)};
    items_.clear();
    return true;
}

void ResizableDialog::Anchor(int id, Follow horizontal, Follow vertical) {
    items_.push_back({id, ItemRect(id), horizontal, vertical});
}

void ResizableDialog::Place(RECT rect) const {
    rect.right = std::max(rect.right, rect.left + smallestWindow_.cx);
    rect.bottom = std::max(rect.bottom, rect.top + smallestWindow_.cy);
    Move(CaptionIsInReach(rect) ? rect : MovedOntoNearestScreen(rect));
}

void ResizableDialog::OnSize(int width, int height) {
    const auto follow = [](Follow rule, LONG growth, LONG& start, LONG& end) {
        if (rule == Follow::Move) start += growth;
        if (rule != Follow::Fixed) end += growth;
    };
    HDWP batch = BeginDeferWindowPos(static_cast<int>(items_.size()));
    for (const AnchoredItem& item : items_) {
        HWND control = Item(item.id);
        if (!batch || !control) continue;
        RECT rect = item.rect;
        follow(item.horizontal, std::max(0L, width - smallestClient_.cx), rect.left, rect.right);
        follow(item.vertical, std::max(0L, height - smallestClient_.cy), rect.top, rect.bottom);
        batch = DeferWindowPos(batch, control, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    if (batch) EndDeferWindowPos(batch);
}

LRESULT ResizableDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Dialog::HandleMessage(message, wParam, lParam);
    if (message == WM_GETMINMAXINFO && smallestWindow_.cx > 0) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallestWindow_.cx, smallestWindow_.cy};
    }
    return result;
}

}  // namespace kit
