#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "browser/lists/ListColumn.h"
#include "browser/lists/ListRows.h"
#include "browser/lists/RowSort.h"
#include "kit/ui/List.h"

namespace gorq {

// The base of the three lists: rows and columns that outlive the window, sorting by a click on a heading,
// and the place of the context menu. The control holds no cells; it asks for those that it paints.
//
// Changing rows costs no window work. The control catches up once, before it handles its next message.
class ToListCtrl : public kit::List {
public:
    const ListRows& Rows() const { return rows_; }
    // Sorts by what the column's texts mean; the columns to its right break ties.
    void SortItems(int column, bool descending);
    void DeselectAll();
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

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate() override;
    void OnDestroy() override;
    std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;

    // Kept up to date only by Columns().
    const ListColumn& ColumnAt(int column) const { return columns_.at(column); }

private:
    void ShowColumns() const;
    bool IsInStep() const;
    void DeleteFromControl(RowKey key);
    void ParkSelection();
    void AskForStateImages(bool ask) const;
    void CatchUp();
    void ForgetSelection();
    int TopRow() const;
    bool MayReselectManyRows(UINT message, WPARAM wParam, LPARAM lParam) const;
    std::optional<RowKey> KeyAt(int position) const;
    int GetContextMenuPoint(POINT& position) const;
    void RunDeferred();

    void DescribeCell(LVITEMW& cell);
    int FindLabel(const NMLVFINDITEMW& search) const;
    void OnColumnClick(int column);
    void OnSelectionChanged();

    ColumnSet columns_;
    ListRows rows_;
    // The column that a further click sorts descending.
    int sortColumn_ = kNone;
    // The control has not heard of the latest changes.
    bool behind_ = false;
    // The selection is in rows_ for now, because the control's positions no longer hold.
    bool selectionParked_ = false;
    // The control has deleted a row since it last caught up.
    bool deletedInControl_ = false;
    // The control is moving the selection of rows that it deletes, which is no change of the user's.
    bool movingRows_ = false;
    std::optional<RowKey> reportedRow_;
    std::wstring cellText_;

    // What may reach the host waits until the control's own code is off the stack: the host may destroy it.
    std::vector<std::function<void()>> deferred_;
    int messageDepth_ = 0;
};

}  // namespace gorq
