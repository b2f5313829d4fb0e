/*
 * Puts a splitter with two list panes in the place of a placeholder control. CreateOver creates
 * the frame window first, because it is the parent of both panes, then the panes with the dialog's
 * font, and last hands them to the splitter with their least widths. A step that fails ends it
 * with false.
 */
#include "browser/filter/CFilterFrameWnd.h"

#include <algorithm>
#include <optional>

#include "browser/filter/CFilterEntityList.h"
#include "kit/ui/Geometry.h"

namespace gorq {

CFilterFrameWnd::CFilterFrameWnd(CFilterFrameWndCallBack& owner, CFilterEntityList& entities,
                                 CMyListCtrl& rightList, RightList right)
    : Splitter(Direction::SideBySide),
      entityView_(entities, owner, CExpandableListView::Pane::Entities),
      rightView_(
          rightList, owner,
          right == RightList::Extendable ? std::optional(CExpandableListView::Pane::Right) : std::nullopt) {}

bool CFilterFrameWnd::CreateOver(HWND placeholder) {
    HWND dialog = GetParent(placeholder);
    RECT rect = {};
    GetWindowRect(placeholder, &rect);
    // It must not clip its siblings: the group box around it lies on top of it.
    if (!Create({.parent = dialog,
                 .text = L"FilterFrameWnd",
                 .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                 .exStyle = WS_EX_CONTROLPARENT,
                 .rect = kit::MapRect(nullptr, dialog, rect)})) {
        return false;
    }
    // A dialog's tab order follows the z-order, so the frame goes directly behind the placeholder.
    SetWindowPos(Handle(), placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const int width = kit::Width(rect);
    // The entities get a third: 100 of 300 pixels, expressed as a share of what the bar leaves
    // over. The max keeps the divisor above zero in a very narrow frame.
    const int entityWidth = width / 3;
    SetRatio(static_cast<double>(entityWidth) / std::max(1, width - kBarSize));

    auto* font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (!entityView_.CreatePane(Handle(), PaneRect(Pane::First), font)) return false;
    if (!rightView_.CreatePane(Handle(), PaneRect(Pane::Second), font)) return false;
    SetPanes(&entityView_, &rightView_);
    SetLeastLengths(entityView_.LeastWidth(), rightView_.LeastWidth());
    return true;
}

}  // namespace gorq
