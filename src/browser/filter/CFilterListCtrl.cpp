/*
 * Shows criteria as rows of three cells and edits them through one editor at a time, placed over a
 * cell. Clicks and arrow keys lead to EditCell, which selects the row, picks the editor and
 * remembers the cell in editedRow_ and editedColumn_. The editor answers through OnEndLabelEdit,
 * which writes the text into that cell and tells the dialog. Whatever moves cells, such as
 * scrolling or resizing, must call EndEdit first.
 */
#include "browser/filter/CFilterListCtrl.h"

#include <algorithm>

#include "browser/filter/ResourceIds.h"
#include "data/config/ImageIndex.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"
#include "kit/ui/RedrawLock.h"

namespace gorq {

bool CFilterListCtrl::CreateList(HWND parent, const RECT& rect) {
    constexpr int kLeastWidth = 60;
    constexpr int kSlack = 10;
    constexpr DWORD kStyle = LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_CLIPCHILDREN;
    if (!Create(parent, rect, kListId, kStyle, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) return false;
    // Each column gets a third less the slack: a width of 400 gives 123, while 150 would give 40
    // and is raised to 60.
    const int width = std::max(kLeastWidth, kit::Width(rect) / kColumnCount - kSlack);
    for (const UINT title : {IDS_OBJECT_PROPERTIES, IDS_OPERATOR, IDS_OPERAND})
        AddColumn({kit::LoadText(title), width});
    return true;
}

void CFilterListCtrl::Fill(const std::vector<CriterionRow>& rows) {
    const kit::RedrawLock lock(Handle());
    DeleteAllRows();
    types_.clear();
    for (const CriterionRow& row : rows) {
        // The row's data is its index in types_, so TypeOf still finds the type after the rows
        // have been sorted. Both must grow in step.
        const int added =
            AddRow({.text = row.attribute, .image = GetKindImage(row.type), .data = RowCount()});
        SetCellText(added, kOperatorColumn, row.operatorText);
        SetCellText(added, kOperandColumn, row.operand);
        types_.push_back(row.type);
    }
    // The second sort is stable, so rows with equal operators keep the name order of the first.
    // Descending order puts empty operators last: b without one, a with "=" and c without one end
    // up as a, b, c.
    SortByColumn(kAttributeColumn, false);
    SortByColumn(kOperatorColumn, true);
}

std::vector<CriterionRow> CFilterListCtrl::GetRows() const {
    std::vector<CriterionRow> rows;
    rows.reserve(types_.size());
    for (int row = 0; row < RowCount(); ++row) {
        rows.push_back({CellText(row, kAttributeColumn), TypeOf(row), CellText(row, kOperatorColumn),
                        CellText(row, kOperandColumn)});
    }
    return rows;
}

void CFilterListCtrl::EndEdit() const {
    // Taking the focus from the editor is what ends the edit. With no edit open the focus stays
    // where it is.
    if (editedRow_ != kNone) Focus();
}

CellEditor* CFilterListCtrl::EditorOf(int row, int column) {
    constexpr int kLeastWidth = 5;
    if (column == kAttributeColumn || ColumnWidth(column) < kLeastWidth) return nullptr;
    if (column == kOperatorColumn) return &operatorEditor_;
    if (TypeOf(row) == ValueType::Time) return &dateEditor_;
    return &textEditor_;
}

// Scrolls the start of a cell into view and gives its visible part.
RECT CFilterListCtrl::RevealCell(int row, int column) const {
    // The left edge is relative to the client area, so scrolling by it brings the start of the
    // cell to zero: a cell at -40 moves the view back by 40. The rectangle is read again
    // afterwards because the scroll has moved it.
    const LONG left = CellRect(row, column).left;
    if (left < 0 || left >= ClientRect().right) Send(LVM_SCROLL, static_cast<WPARAM>(left));
    RECT cell = CellRect(row, column);
    cell.right = std::min(cell.right, ClientRect().right);
    return cell;
}

void CFilterListCtrl::EditCell(int row, int column) {
    if (row == kNone) return;
    GoToRow(row);
    // Remembered even where no editor opens, so the arrow keys can pass through the attribute
    // column.
    currentColumn_ = column;
    CellEditor* editor = EditorOf(row, column);
    if (!editor) return;
    const RECT cell = RevealCell(row, column);
    editedRow_ = row;
    editedColumn_ = column;
    editor->Begin(Handle(), cell, CellText(row, column));
}

void CFilterListCtrl::OnEndLabelEdit(const std::optional<std::wstring>& text) {
    // The row is cleared first, so an EndEdit that happens during the callback finds no open edit.
    // Without a text the cell stays as it was and the dialog is not told.
    const int row = std::exchange(editedRow_, kNone);
    if (!text) return;
    SetCellText(row, editedColumn_, *text);
    CallBack().RefreshEntityRow();
}

void CFilterListCtrl::MoveRow(bool forward) {
    CMyListCtrl::MoveRow(forward);
    EditCell(FirstSelectedRow(), currentColumn_);
}

void CFilterListCtrl::MoveColumn(bool forward) {
    if (RowCount() == 0) return;
    // The column wraps within the row: left from column 0 gives (0 + 2) % 3 = 2, and right from
    // column 2 gives 0. If no row is selected, the first one is used.
    EditCell(std::max(0, FirstSelectedRow()),
             (currentColumn_ + (forward ? 1 : kColumnCount - 1)) % kColumnCount);
}

void CFilterListCtrl::OnMoveKey(WPARAM key) {
    if (key == VK_UP || key == VK_DOWN) {
        MoveRow(key == VK_DOWN);
    } else {
        MoveColumn(key == VK_RIGHT);
    }
}

void CFilterListCtrl::OnClick(POINT point) {
    // Ends an open edit first, so its text lands in the old cell before another one is chosen.
    Focus();
    const int row = HitTest(point).row;
    if (row == kNone) return;
    // The border between two columns belongs to the left one.
    for (int column = 0; column < kColumnCount; ++column) {
        if (point.x <= CellRect(row, column).right) return EditCell(row, column);
    }
}

LRESULT CFilterListCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnClick(kit::PointFromParam(lParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam != VK_LEFT && wParam != VK_RIGHT) break;
            MoveColumn(wParam == VK_RIGHT);
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_MOUSEWHEEL:
            EndEdit();
            break;
        case WM_NOTIFY:
            // A column that is being dragged would slide away from under the editor.
            if (const auto* header = reinterpret_cast<const NMHDR*>(lParam);
                header && header->hwndFrom == Header() &&
                (header->code == HDN_BEGINTRACKW || header->code == HDN_BEGINTRACKA)) {
                EndEdit();
            }
            break;
        default:
            break;
    }
    return CMyListCtrl::HandleMessage(message, wParam, lParam);
}

// The operator column keeps its width.
void CFilterListCtrl::OnSize(int width, int /*height*/) {
    EndEdit();
    // At a width of 500 with an operator column of 100, the outer columns get 200 each. In a list
    // narrower than the operator column they shrink to zero.
    const int half = std::max(0, (width - ColumnWidth(kOperatorColumn)) / 2);
    SetColumnWidth(kAttributeColumn, half);
    SetColumnWidth(kOperandColumn, half);
}

}  // namespace gorq
