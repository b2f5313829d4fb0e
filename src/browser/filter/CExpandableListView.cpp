/*
 * Stacks a button over a list in one child window and keeps both fitted to it. CreatePane creates
 * the button, then the list, and only then can measure the list's header, whose height the button
 * takes. A click asks the owner to toggle and then reads the owner's state back for the text, as
 * the pane keeps no such state itself.
 */
#include "browser/filter/CExpandableListView.h"

#include <algorithm>

#include "browser/filter/CMyListCtrl.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr UINT kButtonId = 6;
constexpr int kTextMargin = 4;

// Asks the header, which is not laid out yet while the dialog is hidden.
int HeaderHeight(const kit::List& list) {
    RECT bounds = list.ClientRect();
    WINDOWPOS position = {};
    HDLAYOUT layout = {&bounds, &position};
    // HDM_LAYOUT only computes: it writes the size and place the header should have within bounds
    // into position.
    SendMessageW(list.Header(), HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    return position.cy;
}

}  // namespace

void CExpandableListView::Button::CreateIfNeeded(HWND parent) {
    // No window is created, so Handle() stays null, which the pane tests to see whether it has a
    // button.
    if (!pane_) return;
    Create({.parent = parent,
            .className = WC_BUTTONW,
            .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
            .id = kButtonId});
    ShowState();
}

void CExpandableListView::Button::ShowState() const {
    SetText(kit::LoadText(owner_.IsExtended(*pane_) ? IDS_REDUCE_LIST : IDS_EXTEND_LIST));
}

bool CExpandableListView::Button::OnReflectedCommand(UINT code) {
    if (code != BN_CLICKED) return false;
    owner_.ToggleExtended(*pane_);
    ShowState();
    return true;
}

bool CExpandableListView::CreatePane(HWND parent, const RECT& rect, HFONT font) {
    if (!Create({.parent = parent, .exStyle = WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE, .rect = rect}))
        return false;
    list_.SetFont(font);
    button_.SetFont(font);
    const RECT client = ClientRect();
    // The button stands above the list, so it comes first in the tab order too.
    button_.CreateIfNeeded(Handle());
    if (!list_.CreateList(Handle(), client)) return false;
    buttonHeight_ = button_.Handle() ? HeaderHeight(list_) : 0;
    // The button's height is known only now, so any earlier layout has to be repeated.
    OnSize(client.right, client.bottom);
    return true;
}

int CExpandableListView::LeastWidth() const {
    if (!button_.Handle()) return 0;
    // Room for the button's border and the focus rectangle on either side of the text.
    const int margins = 2 * (GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXFOCUSBORDER) + kTextMargin);
    // The borders count as well, since the result is an outer width.
    const int frame = kit::Width(ScreenRect()) - ClientRect().right;
    int widest = 0;
    // Both texts are measured because the button switches between them.
    for (const UINT text : {IDS_EXTEND_LIST, IDS_REDUCE_LIST})
        widest = std::max(widest, list_.TextWidth(kit::LoadText(text)));
    return widest + margins + frame;
}

void CExpandableListView::OnSize(int width, int height) {
    // In a pane 10 high with a button height of 20, the button gets all 10 and the list a height
    // of 0, not a negative one.
    const int listTop = std::min(buttonHeight_, height);
    button_.Move({0, 0, width, listTop});
    list_.Move({0, listTop, width, height});
}

void CExpandableListView::OnSetFocus() {
    list_.Focus();
}

}  // namespace gorq
