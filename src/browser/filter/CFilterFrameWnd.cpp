#include "browser/filter/CFilterFrameWnd.h"

#include <algorithm>

#include "browser/filter/CFilterEntityList.h"
#include "kit/ui/Geometry.h"

namespace gorq {

CFilterFrameWnd::CFilterFrameWnd(CFilterEntityList& entities, CExpandableListView::Expansion entityExpansion,
                                 CMyListCtrl& rightList, CExpandableListView::Expansion rightExpansion)
    : Splitter(Direction::SideBySide),
      entities_(entities),
      entityView_(entities, std::move(entityExpansion)),
      rightView_(rightList, std::move(rightExpansion)) {}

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
    SetWindowPos(Handle(), placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetEntityWidth(kit::Width(rect) / 3, kit::Width(rect));

    auto* font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (!entityView_.CreatePane(Handle(), PaneRect(Pane::First), font)) return false;
    if (!rightView_.CreatePane(Handle(), PaneRect(Pane::Second), font)) return false;
    SetPanes(&entityView_, &rightView_);
    return true;
}

void CFilterFrameWnd::SetEntityWidth(int entityWidth, int frameWidth) {
    constexpr int kLeastWidth = 10;
    width_ = frameWidth;
    SetRatio(static_cast<double>(std::max(kLeastWidth, entityWidth)) / std::max(1, frameWidth - kBarSize));
}

// The entities share in the growth only while their names do not fit.
void CFilterFrameWnd::OnSize(int width, int /*height*/) {
    if (!entityView_.Handle()) return;
    const int growth = width - width_;
    const bool shares = growth < 0 || entities_.GetRequiredWidth() >= entityView_.ClientRect().right;
    SetEntityWidth(kit::Width(entityView_.ScreenRect()) + (shares ? growth / 2 : 0), width);
}

}  // namespace gorq
