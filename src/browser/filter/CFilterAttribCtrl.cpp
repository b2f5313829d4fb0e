/*
 * Shows the available attributes of a node with check images and changes their selected flags by
 * mouse or space bar. Each row carries its index into items_ as data, so ItemOf still finds the
 * right attribute after sorting. HandleMessage catches the input before the base class and calls
 * ToggleItem, which finally has the owner refresh the node's row.
 */
#include "browser/filter/CFilterAttribCtrl.h"

#include "browser/filter/ResourceIds.h"
#include "data/text/AttribSelNode.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"
#include "kit/ui/RedrawLock.h"

namespace gorq {
namespace {

int CheckImage(bool checked) {
    constexpr int kUnchecked = 2;
    constexpr int kChecked = 3;
    return checked ? kChecked : kUnchecked;
}

}  // namespace

bool CFilterAttribCtrl::CreateList(HWND parent, const RECT& rect) {
    if (!Create(parent, rect, kListId, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) return false;
    AddColumn({kit::LoadText(IDS_OBJECT_PROPERTIES), kit::Width(rect)});
    return true;
}

void CFilterAttribCtrl::ShowItems(AttribSelNode& node) {
    const kit::RedrawLock lock(Handle());
    DeleteAllRows();
    items_.clear();
    for (AttribSelItem& item : node.GetItems()) {
        if (!item.IsAvailable()) continue;
        // RowCount() is read before the row is added, so it equals the index that push_back fills
        // next. Attributes that are skipped use up no number.
        AddRow({.text = std::wstring(item.GetName()),
                .stateImage = CheckImage(item.IsSelected()),
                .data = RowCount()});
        items_.push_back(&item);
    }
    SortByColumn(0, false);
}

// A selected row takes the other selected rows with it.
void CFilterAttribCtrl::ToggleItem(int row) {
    // The given row decides for all: if it is checked and two unchecked rows are selected with it,
    // all three end up unchecked.
    const bool checked = !ItemOf(row).IsSelected();
    for (const int changed : IsSelected(row) ? SelectedRows() : std::vector{row}) {
        ItemOf(changed).SetSelected(checked);
        SetStateImage(changed, CheckImage(checked));
    }
    CallBack().RefreshEntityRow();
}

LRESULT CFilterAttribCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        // The second of two quick clicks arrives as a double click and must toggle as well.
        case WM_LBUTTONDBLCLK:
            // The control would first shrink the selection to the row clicked.
            if (const Hit hit = HitTest(kit::PointFromParam(lParam)); hit.OnStateImage()) {
                Focus();
                ToggleItem(hit.row);
                return 0;
            }
            break;
        case WM_KEYDOWN:
            // Without a selected row the key goes on to the base class.
            if (wParam == VK_SPACE && FirstSelectedRow() != kNone) {
                ToggleItem(FirstSelectedRow());
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L' ') return 0;  // It would start a search for a row.
            break;
        default:
            break;
    }
    return CMyListCtrl::HandleMessage(message, wParam, lParam);
}

}  // namespace gorq
