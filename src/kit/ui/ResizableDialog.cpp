/*
 * Moves a dialog's controls by how far its client area has grown beyond the size recorded in
 * OnInitDialog. Every OnSize starts from the rectangles that Anchor recorded, not from where the
 * controls are now, so repeated resizing adds up no error.
 */
#include "kit/ui/ResizableDialog.h"

#include <algorithm>
#include <utility>

#include "kit/ui/Geometry.h"

namespace kit {
namespace {

// A window larger than the work area keeps its caption and its upper left corner there.
RECT FittedIntoWorkArea(const RECT& rect, SIZE smallest) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    const bool onMonitor = GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    // Without monitor data the rectangle serves as its own area, which leaves only the smallest
    // size to enforce.
    const RECT& area = onMonitor ? monitor.rcWork : rect;
    const auto fit = [](int start, int length, int least, LONG areaStart, LONG areaEnd) {
        // The least length is applied last and wins over the area. In an area from 0 to 1000,
        // start 900 and length 300 become 700 to 1000; with a least length of 1200 the result is 0
        // to 1200.
        length = std::max(std::min(length, static_cast<int>(areaEnd - areaStart)), least);
        start = std::max(static_cast<int>(areaStart), std::min(start, static_cast<int>(areaEnd) - length));
        return std::pair(start, start + length);
    };
    const auto [left, right] = fit(rect.left, Width(rect), smallest.cx, area.left, area.right);
    const auto [top, bottom] = fit(rect.top, Height(rect), smallest.cy, area.top, area.bottom);
    return {left, top, right, bottom};
}

}  // namespace

bool ResizableDialog::OnInitDialog() {
    const RECT window = ScreenRect();
    const RECT client = ClientRect();
    smallestWindow_ = {Width(window), Height(window)};
    smallestClient_ = {Width(client), Height(client)};
    // Running the same dialog object again must not keep the anchors of the previous run.
    items_.clear();
    return true;
}

void ResizableDialog::Anchor(int id, Follow horizontal, Follow vertical) {
    items_.push_back({id, ItemRect(id), horizontal, vertical});
}

void ResizableDialog::Place(const RECT& rect) const {
    Move(FittedIntoWorkArea(rect, smallestWindow_));
}

void ResizableDialog::OnSize(int width, int height) {
    const auto follow = [](Follow rule, LONG growth, LONG& start, LONG& end) {
        // With a growth of 40, a control from 10 to 60 goes to 50 to 100 under Move and to 10 to
        // 100 under Stretch.
        if (rule == Follow::Move) start += growth;
        if (rule != Follow::Fixed) end += growth;
    };
    HDWP batch = BeginDeferWindowPos(static_cast<int>(items_.size()));
    for (const AnchoredItem& item : items_) {
        HWND control = Item(item.id);
        // A failed DeferWindowPos returns null and the batch is lost, so the remaining controls
        // are skipped and EndDeferWindowPos is not called.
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
    // This message can arrive before OnInitDialog has recorded a size; until then the width is 0
    // and the base class's answer stands.
    if (message == WM_GETMINMAXINFO && smallestWindow_.cx > 0) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallestWindow_.cx, smallestWindow_.cy};
    }
    return result;
}

}  // namespace kit
