#pragma once

#include <vector>

#include "browser/filter/CMyListCtrl.h"

namespace gorq {

class AttribSelItem;
class AttribSelNode;

// The right list of the attribute dialog: the available attributes of one node, each with a check box that
// sets the item's selected flag.
class CFilterAttribCtrl final : public CMyListCtrl {
public:
    using CMyListCtrl::CMyListCtrl;
    ~CFilterAttribCtrl() override { Destroy(); }

    bool CreateList(HWND parent, const RECT& rect) override;
    // The node must stay until another is shown.
    void ShowItems(AttribSelNode& node);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    AttribSelItem& ItemOf(int row) const { return *items_.at(static_cast<std::size_t>(RowData(row))); }
    void ToggleItem(int row);

    std::vector<AttribSelItem*> items_;
};

}  // namespace gorq
