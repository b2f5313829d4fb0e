#include "kit/ui/ItemTip.h"

#include "kit/ui/Geometry.h"
#include "kit/ui/TreeRowPainter.h"

namespace kit {
namespace {

constexpr UINT_PTR kWatchTimer = 0xF001;
constexpr UINT kWatchIntervalMs = 500;

}  // namespace

void ItemTip::ShowTip(std::wstring_view text, const RECT& rect, HFONT font) {
    if (Handle() && EqualRect(&rect, &rect_) && Text() == text) return;
    HideTip();
    rect_ = rect;
    RECT place = MapRect(owner_.Handle(), nullptr, rect);
    InflateRect(&place, GetSystemMetrics(SM_CXBORDER), 0);
    SetFont(font);
    if (!Create({.parent = owner_.Handle(),
                 .text = std::wstring(text).c_str(),
                 .style = WS_POPUP | WS_BORDER,
                 .exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                 .rect = place})) {
        return;
    }
    SetTimer(Handle(), kWatchTimer, kWatchIntervalMs, nullptr);
    ShowWindow(Handle(), SW_SHOWNA);
}

LPARAM ItemTip::MapToOwner(LPARAM position) const {
    const POINT point = MapPoint(Handle(), owner_.Handle(), PointFromParam(position));
    return MAKELPARAM(point.x, point.y);
}

bool ItemTip::IsWanted() const {
    // The tip lies above all windows, also those of another program and a modal dialog.
    if (!GetActiveWindow() || !IsWindowEnabled(GetAncestor(owner_.Handle(), GA_ROOT))) return false;
    POINT cursor = {};
    const RECT area = MapRect(owner_.Handle(), nullptr, owner_.ClientRect());
    return IsWindowVisible(owner_.Handle()) && GetCursorPos(&cursor) && PtInRect(&area, cursor);
}

// A tip that lingered until the timer would cover its label for a drop.
void ItemTip::WatchMouseLeave() const {
    TRACKMOUSEEVENT tracking = {sizeof tracking, TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&tracking);
}

void ItemTip::Paint() const {
    const std::wstring text = Text();
    const RECT client = ClientRect();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    {
        const SelectedObject font(dc, Font());
        TreeRowPainter(dc, nullptr, nullptr)
            .DrawLabel(text, client, Highlight::None, GetSysColor(COLOR_INFOTEXT));
    }
    EndPaint(Handle(), &paint);
}

LRESULT ItemTip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_MOUSEMOVE:
            WatchMouseLeave();
            return owner_.Send(message, wParam, MapToOwner(lParam));
        case WM_MOUSEWHEEL:
            return owner_.Send(message, wParam, lParam);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: {
            // Hidden, the tip is out of the way of whatever the click brings up.
            const LPARAM position = MapToOwner(lParam);
            ShowWindow(Handle(), SW_HIDE);
            return owner_.Send(message, wParam, position);
        }
        case WM_MOUSELEAVE:
        case WM_TIMER:
            if (!IsWanted()) HideTip();
            return 0;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT:
            Paint();
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace kit
