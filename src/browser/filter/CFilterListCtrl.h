#pragma once

#include <vector>

#include "browser/filter/CMyListCtrl.h"
#include "browser/filter/CriteriaDraft.h"
#include "browser/filter/InPlaceEditors.h"

namespace gorq {

// The right list of the filter and search dialogs: attribute, operator and operand. A click or an arrow key
// opens an editor over the cell.
class CFilterListCtrl final : public CMyListCtrl, private CellEditor::Owner {
public:
    using CMyListCtrl::CMyListCtrl;
    ~CFilterListCtrl() override { Destroy(); }

    bool CreateList(HWND parent, const RECT& rect) override;

    // Rows with an operator come first, then all by name.
    void Fill(const std::vector<CriterionRow>& rows);
    // From top to bottom.
    std::vector<CriterionRow> GetRows() const;
    // Takes the text of an open editor into its cell.
    void EndEdit() const;

protected:
    void MoveRow(bool forward) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

private:
    enum : int { kAttributeColumn, kOperatorColumn, kOperandColumn, kColumnCount };

    void OnEndLabelEdit(const std::optional<std::wstring>& text) override;
    void OnMoveKey(WPARAM key) override;
    void MoveColumn(bool forward);
    void OnClick(POINT point);
    ValueType TypeOf(int row) const { return types_.at(static_cast<std::size_t>(RowData(row))); }
    CellEditor* EditorOf(int row, int column);
    RECT RevealCell(int row, int column) const;
    void EditCell(int row, int column);

    std::vector<ValueType> types_;
    int currentColumn_ = kOperatorColumn;  // Where the arrow keys start from.
    int editedRow_ = kNone;
    int editedColumn_ = kNone;
    CInPlaceEdit textEditor_{*this};
    CInPlaceCombo operatorEditor_{*this};
    CInPlaceDateTime dateEditor_{*this};
};

}  // namespace gorq
