#pragma once

#include <windows.h>

#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

#include "kit/ui/Window.h"

namespace kit {

// The platform's list view in report mode. It keeps its image lists and font without a window; columns and
// rows live in the control, so a list that must outlast its window fills them in OnCreate.
class List : public Window {
public:
    static constexpr int kNone = -1;  // No row, no column, no image.

    struct Column {
        std::wstring title;
        int width = 0;
        int image = kNone;  // Shown to the right of the title.
    };

    struct Row {
        std::wstring text;
        int image = kNone;
        int stateImage = 0;  // 0 shows none, n shows picture n - 1 of the state images.
        int indent = 0;
        LPARAM data = 0;
    };

    struct Hit {
        int row = kNone;
        int column = kNone;
        UINT flags = 0;  // LVHT_...

        bool OnStateImage() const { return row != kNone && (flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON; }
    };

    // A visible child and tab stop, with further LVS_ and WS_ styles and LVS_EX_ styles.
    bool Create(HWND parent, const RECT& rect, UINT id, DWORD style = 0, DWORD listStyle = 0);
    void SetSingleSelection(bool single) const;
    HWND Header() const;

    // The image lists stay the caller's.
    void SetSmallImages(HIMAGELIST images);
    void SetStateImages(HIMAGELIST images);
    HIMAGELIST SmallImages() const { return smallImages_; }
    HIMAGELIST StateImages() const { return stateImages_; }

    int ColumnCount() const;
    void AddColumn(const Column& column) const;
    void DeleteAllColumns() const;
    void SetColumnTitle(int column, const std::wstring& title) const;
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width) const;
    // The columns from left to right.
    std::vector<int> ColumnOrder() const;
    void SetColumnOrder(std::span<const int> order) const;

    int RowCount() const;
    // For LVS_OWNERDATA. The list keeps its scroll position and is repainted.
    void SetRowCount(int count) const;
    // Gives the row's position, which is the end unless the list sorts.
    int AddRow(const Row& row) const;
    void DeleteAllRows() const;
    std::wstring CellText(int row, int column) const;
    void SetCellText(int row, int column, const std::wstring& text) const;
    LPARAM RowData(int row) const;
    int StateImage(int row) const;
    void SetStateImage(int row, int stateImage) const;

    void SetRowState(int row, UINT state, UINT mask) const;
    bool IsSelected(int row) const;
    void Select(int row, bool select = true) const {
        SetRowState(row, select ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    int FirstSelectedRow() const;
    // In ascending order. A list whose rows hold their own selection answers from them.
    virtual std::vector<int> SelectedRows() const;
    int FocusedRow() const;
    // Also makes it the row from which Shift extends the selection.
    void SetFocusedRow(int row) const;
    bool EnsureVisible(int row) const;

    // All in client coordinates; `part` is one of LVIR_...
    Hit HitTest(POINT point) const;
    RECT RowRect(int row, int part = LVIR_BOUNDS) const;
    RECT CellRect(int row, int column) const;
    int TextWidth(const std::wstring& text) const;

protected:
    // An override calls this one first.
    bool OnCreate() override;

private:
    LVITEMW QueryRow(int row, UINT mask) const;

    DWORD listStyle_ = 0;
    HIMAGELIST smallImages_ = nullptr;
    HIMAGELIST stateImages_ = nullptr;
};

}  // namespace kit
