#pragma once

#include "browser/filter/CExpandableListView.h"
#include "kit/ui/Splitter.h"

namespace gorq {

class CFilterEntityList;

// The two panes of the filter, search and attribute dialogs: entities on the left, the criteria or attributes
// of the current one on the right. Each keeps its share of the width, and never becomes too narrow for its
// button. The dialog owns the frame and both lists, and answers for both buttons.
class CFilterFrameWnd final : public kit::Splitter {
public:
    // The entity list can always be extended; the right one only where the dialog says so.
    enum class RightList { Complete, Extendable };

    CFilterFrameWnd(CFilterFrameWndCallBack& owner, CFilterEntityList& entities, CMyListCtrl& rightList,
                    RightList right);
    ~CFilterFrameWnd() override { Destroy(); }

    // Takes the place of a control of the dialog, also in the tab order.
    bool CreateOver(HWND placeholder);

private:
    CExpandableListView entityView_;
    CExpandableListView rightView_;
};

}  // namespace gorq
