#include "browser/lists/ListInput.h"

#include <algorithm>
#include <utility>

#include "browser/lists/ToListCtrl.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"

namespace gorq {
namespace {

// Where the keys start from while no row has the focus.
constexpr int kAboveFirstRow = -1;
// The control's own timers have other identifiers.
constexpr UINT_PTR kMarqueeScrollTimer = 0x4D53;
constexpr UINT kMarqueeScrollIntervalMs = 30;

}  // namespace

using kit::Selecting;

bool ListInput::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            OnButtonDown(kit::PointFromParam(lParam), wParam);
            return true;
        case WM_LBUTTONUP:
            OnButtonUp(kit::PointFromParam(lParam));
            return false;
        case WM_MOUSEMOVE:
            if (!marquee_) return false;
            DragMarquee(kit::PointFromParam(lParam));
            return true;
        case WM_CAPTURECHANGED:
            EndMarquee();
            return false;
        case WM_TIMER:
            if (wParam != kMarqueeScrollTimer) return false;
            OnScrollTimer();
            return true;
        case WM_RBUTTONDOWN:
            OnSecondButtonDown(kit::PointFromParam(lParam), wParam);
            return true;
        case WM_RBUTTONUP:
            DefWindowProcW(list_.Handle(), message, wParam, lParam);  // Asks for the context menu.
            return true;
        case WM_KEYDOWN:
            return OnKeyDown(static_cast<UINT>(wParam));
        case WM_CHAR:
            OnCharacter(static_cast<wchar_t>(wParam));
            return true;
        default:
            return false;
    }
}

// A press whose release never came is forgotten.
void ListInput::OnButtonDown(POINT point, WPARAM keys) {
    EndMarquee();
    pressed_.reset();
    list_.Focus();
    ListRows& rows = list_.rows_;
    const std::optional<int> row = RowAt(point);
    if (!row) {
        const bool adding = keys & (MK_SHIFT | MK_CONTROL);
        if (!adding) DeselectAll();
        if (IsMultipleSelection()) StartMarquee(point, adding);
        return;
    }
    Selecting selecting =
        kit::SelectingFor(IsMultipleSelection(), keys & MK_SHIFT, keys & MK_CONTROL, Selecting::Toggle);
    if (selecting == Selecting::Only && rows.IsSelected(*row)) {
        pressed_ = Press{rows.At(*row)->key, point};
        selecting = Selecting::Nothing;
    }
    GoTo(*row, selecting);
}

// A pointer that stayed where it pressed is still on its row, though rows above it may have left meanwhile.
void ListInput::OnButtonUp(POINT point) {
    EndMarquee();
    const std::optional<Press> pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed) return;
    const std::optional<int> row = list_.rows_.PositionOf(pressed->row);
    if (!row) return;
    if (RowAt(point) == row || kit::IsNear(pressed->point, point, SM_CXDRAG, SM_CYDRAG))
        GoTo(*row, Selecting::Only);
}

// A row that is selected keeps the rest of the selection, for the context menu.
void ListInput::OnSecondButtonDown(POINT point, WPARAM keys) {
    EndMarquee();
    pressed_.reset();
    list_.Focus();
    const std::optional<int> row = RowAt(point, true);
    if (!row) return DeselectAll();
    const bool keeps = list_.rows_.IsSelected(*row) || (keys & (MK_SHIFT | MK_CONTROL));
    GoTo(*row, keeps ? Selecting::Nothing : Selecting::Only);
}

void ListInput::DeselectAll() {
    if (list_.rows_.SelectedCount() == 0) return;
    list_.rows_.SelectAll(false);
    list_.SelectionChanged();
}

void ListInput::StartMarquee(POINT point, bool adding) {
    Marquee marquee = {.from = FromFirstRow(point), .to = FromFirstRow(point)};
    if (adding) {
        for (const int row : list_.rows_.SelectedPositions())
            marquee.kept.push_back(list_.rows_.At(row)->key);
    }
    SetCapture(list_.Handle());
    marquee_ = std::move(marquee);
}

// The rows whose icon or label the rectangle touches are selected, beside those that were kept.
void ListInput::DragMarquee(POINT point) {
    // Whoever heard of an earlier step may have allowed one row at a time since.
    if (!IsMultipleSelection()) return EndMarquee();
    Marquee& marquee = *marquee_;
    marquee.pointer = point;
    marquee.to = FromFirstRow(point);
    marquee.shown = marquee.shown || !kit::IsNear(marquee.from, marquee.to, SM_CXDRAG, SM_CYDRAG);
    if (!marquee.shown) return;
    ScrollMarquee(ScrollTowardsPointer() != 0);

    ListRows& rows = list_.rows_;
    rows.SelectAll(false);
    for (const RowKey key : marquee.kept) {
        if (const std::optional<int> row = rows.PositionOf(key)) rows.Select(*row, true);
    }
    const RECT first = list_.RowRect(0);
    const RECT parts = list_.RowRect(0, LVIR_SELECTBOUNDS);
    const int rowHeight = kit::Height(first);
    const RECT area = marquee.Area();
    const bool touchesRows =
        area.bottom >= 0 && area.left < parts.right - first.left && area.right >= parts.left - first.left;
    if (rowHeight > 0 && touchesRows)
        rows.SelectRange(static_cast<int>(std::max(area.top, 0L) / rowHeight),
                         static_cast<int>(area.bottom / rowHeight));
    list_.SelectionChanged();
}

void ListInput::EndMarquee() {
    if (!marquee_) return;
    ScrollMarquee(false);
    marquee_.reset();
    if (GetCapture() == list_.Handle()) ReleaseCapture();
    list_.Invalidate();
}

void ListInput::ScrollMarquee(bool scroll) {
    if (std::exchange(marquee_->scrolling, scroll) == scroll) return;
    if (scroll) {
        SetTimer(list_.Handle(), kMarqueeScrollTimer, kMarqueeScrollIntervalMs, nullptr);
    } else {
        KillTimer(list_.Handle(), kMarqueeScrollTimer);
    }
}

// The pointer rests while the list scrolls, so the rectangle follows the rows that pass under it.
void ListInput::OnScrollTimer() {
    const int rows = marquee_ ? ScrollTowardsPointer() : 0;
    if (rows == 0) {
        if (marquee_) ScrollMarquee(false);
        KillTimer(list_.Handle(), kMarqueeScrollTimer);
        return;
    }
    const int top = list_.TopRow();
    list_.Send(LVM_SCROLL, 0, LPARAM{rows} * kit::Height(list_.RowRect(0)));
    if (list_.TopRow() != top) DragMarquee(marquee_->pointer);
}

// The farther the pointer is from the rows, the faster they pass.
int ListInput::ScrollTowardsPointer() const {
    const int rowHeight = kit::Height(list_.RowRect(0));
    if (rowHeight <= 0) return 0;
    const LONG top = list_.RowRect(list_.TopRow()).top;
    const LONG bottom = list_.ClientRect().bottom;
    const LONG y = marquee_->pointer.y;
    if (y < top) return -(1 + static_cast<int>((top - y) / rowHeight));
    if (y >= bottom) return 1 + static_cast<int>((y - bottom) / rowHeight);
    return 0;
}

std::optional<RECT> ListInput::MarqueeRect() const {
    if (!marquee_ || !marquee_->shown) return std::nullopt;
    RECT area = marquee_->Area();
    const RECT first = list_.RowRect(0);
    OffsetRect(&area, first.left, first.top);
    return area;
}

RECT ListInput::Marquee::Area() const {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
}

POINT ListInput::FromFirstRow(POINT point) const {
    const RECT first = list_.RowRect(0);
    return {point.x - first.left, point.y - first.top};
}

// Left, Right and the other keys that do not select are the control's.
bool ListInput::OnKeyDown(UINT key) {
    const ListRows& rows = list_.rows_;
    const std::optional<int> focused = rows.FocusedPosition();
    const bool shift = kit::IsKeyDown(VK_SHIFT);
    const bool control = kit::IsKeyDown(VK_CONTROL);
    skipCharacter_ = key == VK_SPACE;
    if (key == VK_SPACE) {
        if (!focused) return true;
        const Selecting selecting =
            kit::SelectingFor(IsMultipleSelection(), shift, control, Selecting::Toggle);
        // As in the platform's list, a row that Control and Space deselect does not become the anchor, though
        // one that a click with Control deselects does.
        GoTo(*focused, selecting, selecting == Selecting::Toggle && rows.IsSelected(*focused));
        return true;
    }
    const std::optional<int> target = kit::RowAfterKey(key, focused.value_or(kAboveFirstRow), rows.Count(),
                                                       list_.TopRow(), list_.RowsPerPage());
    if (!target) return false;
    typeAhead_.Clear();
    if (rows.Count() > 0) {
        GoTo(std::clamp(*target, 0, rows.Count() - 1),
             kit::SelectingFor(IsMultipleSelection(), shift, control, Selecting::Nothing));
    }
    return true;
}

void ListInput::OnCharacter(wchar_t character) {
    if (std::exchange(skipCharacter_, false)) return;
    const std::optional<kit::TypeAhead::Search> search = typeAhead_.Type(character);
    if (!search) return;
    const std::optional<int> focused = list_.rows_.FocusedPosition();
    const std::optional<int> found =
        list_.FindLabel(search->prefix, focused ? search->FirstRow(*focused) : 0);
    if (found) GoTo(*found, Selecting::Only);
}

// Without full-row selection, a left click selects only on the first column's cell.
std::optional<int> ListInput::RowAt(POINT point, bool anyCell) const {
    const kit::List::Hit hit = list_.HitTest(point);
    if (hit.row == kit::List::kNone || !(hit.flags & LVHT_ONITEM) || hit.row >= list_.rows_.Count())
        return std::nullopt;
    const bool fullRow = list_.Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_FULLROWSELECT;
    return hit.column == 0 || fullRow || anyCell ? std::optional(hit.row) : std::nullopt;
}

bool ListInput::IsMultipleSelection() const {
    return !list_.IsSingleSelection();
}

// Only a row that is selected anew, or toggled without `keepAnchor`, becomes the anchor; a move that leaves
// the selection keeps it.
void ListInput::GoTo(int row, Selecting selecting, bool keepAnchor) {
    ListRows& rows = list_.rows_;
    const bool extends = selecting == Selecting::Range || selecting == Selecting::AddRange;
    if (selecting == Selecting::Only || selecting == Selecting::Toggle) {
        if (!keepAnchor) rows.SetAnchor(row);
    } else if (extends && !rows.AnchorPosition()) {
        rows.SetAnchor(rows.FocusedPosition().value_or(row));
    }
    const int anchor = rows.AnchorPosition().value_or(row);
    list_.MoveFocus(row);
    switch (selecting) {
        case Selecting::Nothing:
            break;
        case Selecting::Only:
            rows.SelectAll(false);
            rows.Select(row, true);
            break;
        case Selecting::Toggle:
            rows.Select(row, !rows.IsSelected(row));
            break;
        case Selecting::Range:
            rows.SelectAll(false);
            rows.SelectRange(anchor, row);
            break;
        case Selecting::AddRange:
            rows.SelectRange(anchor, row);
            break;
    }
    list_.SelectionChanged();
}

}  // namespace gorq
