/*
 * Sorts, selects and moves between rows for the lists of a filter frame. Sorting reads the texts
 * once, works out a rank for each row and has the control reorder its items by these ranks, so the
 * row data stays attached to its row. Keyboard moves go through the virtual MoveRow, which lets a
 * derived list add to them.
 */
#include "browser/filter/CMyListCtrl.h"

#include <algorithm>

#include "hv/vek/String.h"
#include "kit/ui/KeyState.h"

namespace gorq {
namespace {

// The control passes the data of two rows, which serves as the index into the ranks.
int CALLBACK CompareRanks(LPARAM first, LPARAM second, LPARAM ranks) {
    const auto* rank = reinterpret_cast<const int*>(ranks);
    return rank[first] - rank[second];
}

}  // namespace

void CMyListCtrl::SortByColumn(int column, bool descending) const {
    struct Key {
        hv::vek::String text;
        std::size_t data;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(RowCount()));
    for (int row = 0; row < RowCount(); ++row) {
        keys.push_back({hv::vek::String(CellText(row, column)), static_cast<std::size_t>(RowData(row))});
    }
    std::stable_sort(keys.begin(), keys.end(), [descending](const Key& first, const Key& second) {
        return descending ? second.text < first.text : first.text < second.text;
    });
    std::vector<int> ranks(keys.size());
    // Sorted keys with data 2, 0, 1 give ranks[2] = 0, ranks[0] = 1 and ranks[1] = 2. This needs
    // row data that runs from 0 to the row count less one without duplicates; at() throws on a
    // larger value.
    for (std::size_t rank = 0; rank < keys.size(); ++rank) ranks.at(keys[rank].data) = static_cast<int>(rank);
    Send(LVM_SORTITEMS, reinterpret_cast<WPARAM>(ranks.data()), reinterpret_cast<LPARAM>(CompareRanks));
}

void CMyListCtrl::OnColumnClick(const NMHDR& header) {
    const int column = reinterpret_cast<const NMLISTVIEW&>(header).iSubItem;
    const bool descending = column == lastSortColumn_;
    Focus();  // Ends an edit while its row is still in place.
    SortByColumn(column, descending);
    // After a descending sort the column is forgotten, so a third click sorts ascending again. The
    // initial value 0 makes a first click on column 0 sort descending.
    lastSortColumn_ = descending ? kNone : column;
}

std::optional<LRESULT> CMyListCtrl::OnReflectedNotify(NMHDR& header) {
    if (header.code == LVN_COLUMNCLICK) OnColumnClick(header);
    return std::nullopt;
}

void CMyListCtrl::GoToRow(int row) const {
    for (const int selected : SelectedRows()) {
        if (selected != row) Select(selected, false);
    }
    Select(row);
    SetFocusedRow(row);
    EnsureVisible(row);
}

void CMyListCtrl::MoveRow(bool forward) {
    const int count = RowCount();
    const int row = FirstSelectedRow();
    // Of three rows, Down from row 2 gives 3 % 3 = 0, and Up from row 0 gives 3 - 1 = 2.
    if (count > 0) GoToRow(forward ? (row + 1) % count : (row > 0 ? row : count) - 1);
}

LRESULT CMyListCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool isRowKey = message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN);
    // With Shift or Ctrl the keys extend the selection, as in every list.
    if (!isRowKey || kit::IsKeyDown(VK_SHIFT) || kit::IsKeyDown(VK_CONTROL))
        return List::HandleMessage(message, wParam, lParam);
    MoveRow(wParam == VK_DOWN);
    return 0;
}

void CMyListCtrl::OnSize(int width, int /*height*/) {
    SetColumnWidth(0, width);
}

}  // namespace gorq
