#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "browser/lists/ListColumn.h"
#include "browser/lists/ListInput.h"
#include "browser/lists/ListRows.h"
#include "browser/lists/RowSort.h"
#include "kit/ui/List.h"

namespace gorq {

// The base of the three lists: rows and columns that outlive the window, sorting by a click on a heading,
// and the place of the context menu. The control holds no cells, no selection and no focus: it asks for those
// of the rows that it paints, and the messages that read or change them are answered from the rows.
//
// Changing rows costs no window work. The control catches up once, before it handles its next message.
class ToListCtrl : public kit::List {
public:
    const ListRows& Rows() const { return rows_; }
    std::vector<int> SelectedRows() const override { return rows_.SelectedPositions(); }
    void SetSelectedRows(std::span<const int> rows);
    // Sorts by what the column's texts mean; the columns to its right break ties.
    void SortItems(int column, bool descending);
    // Leaves no row selected or focused, without telling anybody, as when the kind of selection changes.
    void ClearSelectionQuietly();
    void SetHeading(int column, const std::wstring& title);

protected:
    bool CreateList(HWND parent, const RECT& rect, UINT id, DWORD listStyle);

    // With the widths and the order that the user has given them.
    const ColumnSet& Columns();
    void SetColumns(ColumnSet columns);

    void AppendRow(ListRows::Row row);
    void RemoveRow(RowKey key);
    void RemoveAllRows();
    // What the rows show has changed.
    void Repaint();

    // One text for each row.
    virtual std::vector<std::wstring> CellTexts(int column, std::span<const RowKey> rows) const = 0;
    // What a sort compares: the texts, unless a list can read the values that they show.
    virtual std::vector<SortCell> SortCells(int column, std::span<const RowKey> rows) const;
    virtual int StateImageOf(RowKey /*row*/) const { return 0; }
    // The user has made another row the selected and focused one.
    virtual void OnRowFocused(RowKey /*row*/, int /*keyState*/) {}
    // `position` is on the screen.
    virtual void OnContextMenu(std::optional<RowKey> row, POINT position) = 0;
    // Asked whenever the selection changes: the window's style, unless a list knows the mode better.
    virtual bool IsSingleSelection() const;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate() override;
    void OnDestroy() override;
    std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;

    // Kept up to date only by Columns().
    const ListColumn& ColumnAt(int column) const { return columns_.at(column); }

private:
    friend class ListInput;

    void ShowColumns() const;
    void CatchUp();
    int TopRow() const;
    int RowsPerPage() const;
    std::optional<RowKey> KeyAt(int position) const;
    int GetContextMenuPoint(POINT& position) const;
    void RunDeferred();

    // The selection and the focus
    std::optional<LRESULT> AnswerStateMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> NextRow(int after, UINT flags) const;
    UINT OwnStatesOf(int row) const;
    bool ChangeStates(int row, const LVITEMW& change);
    bool ChangeAllStates(const LVITEMW& change);
    UINT ChangeOtherStates(int row, const LVITEMW& change);
    void MoveFocus(int row);
    void SelectionChanged();
    void OnSelectionChanged();

    void DescribeCell(LVITEMW& cell);
    LRESULT OnCustomDraw(const NMCUSTOMDRAW& draw) const;
    std::optional<RECT> FocusRect() const;
    // The first row from `first` on, going round, whose label begins with `prefix`.
    std::optional<int> FindLabel(std::wstring_view prefix, int first) const;
    void OnColumnClick(int column);

    ColumnSet columns_;
    ListRows rows_;
    // The column that a further click sorts descending.
    int sortColumn_ = kNone;
    // The control has not heard of the latest changes.
    bool behind_ = false;
    // After a sort the focused row comes into view.
    bool revealFocus_ = false;
    ListInput input_{*this};
    std::optional<RowKey> reportedRow_;
    bool reportPending_ = false;
    std::wstring cellText_;

    // What may reach the host waits until the control's own code is off the stack: the host may destroy it.
    std::vector<std::function<void()>> deferred_;
    int messageDepth_ = 0;
};

}  // namespace gorq
