/*
 * Divides the client area along one axis into two panes and a bar. Only the ratio is stored; the
 * bar's position is worked out from it and the present size whenever it is needed, and Layout then
 * moves the panes. A drag runs from BeginDrag, which sets `grip_`, through DragTo into SetRatio,
 * and ends when the mouse capture is lost.
 */
#include "kit/ui/Splitter.h"

#include <algorithm>
#include <cmath>

#include "kit/ui/Geometry.h"

namespace kit {

void Splitter::SetPanes(Window* first, Window* second) {
    slots_[0].window = first;
    slots_[1].window = second;
    Layout();
}

void Splitter::ShowPane(Pane pane, bool show) {
    slots_[static_cast<size_t>(pane)].shown = show;
    const Window* window = SlotOf(pane).window;
    HWND focus = GetFocus();
    // This is settled before Layout hides the pane; afterwards the focus goes to the pane that is
    // still shown.
    const bool losesFocus =
        !show && window && focus && (focus == window->Handle() || IsChild(window->Handle(), focus));
    Layout();
    if (losesFocus) OnSetFocus();
}

void Splitter::SetRatio(double ratio) {
    // Clamping would let NaN through, since every comparison with it is false.
    if (std::isnan(ratio)) return;
    ratio_ = std::clamp(ratio, 0.0, 1.0);
    Layout();
}

void Splitter::SetLeastLengths(int first, int second) {
    leastLengths_ = {std::max(0, first), std::max(0, second)};
    Layout();
}

int Splitter::Length() const {
    const RECT client = ClientRect();
    return Along({client.right, client.bottom});
}

int Splitter::SharedLength() const {
    return std::max(0, Length() - kBarSize);
}

// Where there is no room for both least lengths, the first pane keeps its own.
int Splitter::WithinLeastLengths(int barStart) const {
    const int shared = SharedLength();
    // With 200 to share and least lengths of 50 and 80, a start of 150 becomes 120 and one of 20
    // becomes 50. With only 100 to share the result is 50.
    return std::max(std::min(barStart, shared - leastLengths_[1]), std::min(leastLengths_[0], shared));
}

int Splitter::BarStart() const {
    // The limits act on the result and leave `ratio_` alone, so a pane squeezed in a small
    // splitter regains its share when there is room again.
    return WithinLeastLengths(static_cast<int>(std::lround(SharedLength() * ratio_)));
}

RECT Splitter::Span(int from, int to) const {
    const RECT client = ClientRect();
    // In a client area shorter than the bar the second pane would end before it starts; this makes
    // it empty instead.
    to = std::max(from, to);
    return direction_ == Direction::SideBySide ? RECT{from, 0, to, client.bottom}
                                               : RECT{0, from, client.right, to};
}

RECT Splitter::PaneRect(Pane pane) const {
    if (!IsPaneShown(pane)) return {};
    if (!IsSplit()) return ClientRect();
    return pane == Pane::First ? Span(0, BarStart()) : Span(BarStart() + kBarSize, Length());
}

RECT Splitter::BarRect() const {
    return IsSplit() ? Span(BarStart(), BarStart() + kBarSize) : RECT{};
}

void Splitter::Layout() {
    // Before the window exists the setters only store their values.
    if (!Handle()) return;
    for (const Pane pane : {Pane::First, Pane::Second}) {
        const Slot& slot = SlotOf(pane);
        if (!slot.window) continue;
        // Moving comes before showing, so that a pane appears in its final place. A hidden pane
        // keeps its old rectangle until it is shown.
        if (slot.shown) slot.window->Move(PaneRect(pane));
        slot.window->Show(slot.shown);
    }
}

void Splitter::OnSize(int /*width*/, int /*height*/) {
    Layout();
}

void Splitter::OnSetFocus() {
    const Slot& slot = slots_[0].shown ? slots_[0] : slots_[1];
    if (slot.shown && slot.window) slot.window->Focus();
}

void Splitter::BeginDrag(POINT point) {
    const RECT bar = BarRect();
    if (!PtInRect(&bar, point)) return;
    SetCapture(Handle());
    // With the bar at 120, a press at 122 gives a grip of 2, and moving the mouse to 142 puts the
    // bar at 140.
    grip_ = Along(point) - BarStart();
}

void Splitter::DragTo(POINT point) {
    if (!grip_ || SharedLength() == 0) return;
    // The share is that of the panes as they are shown, so that they keep it when the splitter grows.
    const int barStart = WithinLeastLengths(Along(point) - *grip_);
    // A click without movement ends here; going on would replace the stored ratio with one derived
    // from the rounded, limited position.
    if (barStart == BarStart()) return;
    SetRatio(static_cast<double>(barStart) / SharedLength());
    // Paints at once, because WM_PAINT would otherwise wait behind the mouse messages of the drag.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

LRESULT Splitter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETCURSOR:
            // Child windows pass this message up to their parents, so the cursor is set only when
            // the mouse is over the splitter itself.
            if (reinterpret_cast<HWND>(wParam) != Handle() || LOWORD(lParam) != HTCLIENT || !IsSplit()) break;
            SetCursor(LoadCursorW(nullptr, direction_ == Direction::SideBySide ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            BeginDrag(PointFromParam(lParam));
            return 0;
        case WM_MOUSEMOVE:
            DragTo(PointFromParam(lParam));
            return 0;
        case WM_LBUTTONUP:
            DragTo(PointFromParam(lParam));
            // Releasing sends WM_CAPTURECHANGED, which clears `grip_`; the same path ends the drag
            // when another window takes the capture.
            if (grip_) ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
        case WM_DESTROY:
            grip_.reset();
            break;
        default:
            break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace kit
