#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/ui/ItemTip.h"
#include "kit/ui/TreeItems.h"
#include "kit/ui/TreeListInput.h"
#include "kit/ui/TreeRowPainter.h"
#include "kit/ui/Window.h"

namespace kit {

// A tree with columns and multiple selection. It keeps the shape of the tree and asks the derived class for
// what an item shows. The window is an owner-data list view, which supplies the header, scrolling and
// accessibility; selection and painting are done here, and cost only what is on the screen.
//
// Items, columns and settings do not depend on the window. Any handler may change or remove any item.
class TreeList : public Window, private TreeItems::Watcher {
public:
    struct Column {
        int id = 0;  // The derived class's name for it.
        std::wstring title;
        int width = 0;
    };

    TreeList() { items_.SetWatcher(this); }
    ~TreeList() override { Destroy(); }

    bool Create(HWND parent, UINT id);

    // Settings. The image lists stay the caller's.

    void SetImageLists(HIMAGELIST images, HIMAGELIST stateImages);
    bool IsMultipleSelection() const { return multipleSelection_; }
    void SetMultipleSelection(bool multiple) { multipleSelection_ = multiple; }
    void EnableDrag(bool enable) { dragEnabled_ = enable; }

    // Columns. The first one holds the tree.

    const std::vector<Column>& Columns() const { return columns_; }
    void SetColumns(std::vector<Column> columns);
    void SetColumnTitle(size_t column, const std::wstring& title);
    std::vector<int> ColumnWidths() const;
    void SetColumnWidths(const std::vector<int>& widths);

    // Items

    const TreeItems& Items() const { return items_; }
    // Shows the items of the other tree from now on, which the two then share: what is inserted into or
    // removed from one is in or gone from the other. Each is expanded, selected and scrolled on its own.
    void ShareItems(TreeList& other) { items_.Share(other.items_); }
    // What an item shows in the column at that position.
    std::wstring_view CellText(ItemKey item, int column) const;
    virtual ItemLook LookOf(ItemKey item) const = 0;

    // Bracket a series of changes, which then reach the window once. The brackets nest.
    void BeginUpdate();
    void EndUpdate();
    // Call it when a text or a look has changed.
    void Redraw();

    // These call no handler.
    void Insert(ItemKey parent, std::span<const TreeItems::Insertion> insertions);
    void Arrange(ItemKey parent, std::span<const ItemKey> order);
    void Remove(std::span<const ItemKey> items);
    void Clear();
    void Expand(ItemKey item);
    void Collapse(ItemKey item);
    void SetSelected(ItemKey item, bool selected);
    void ClearSelection();

    // Expands or collapses an item as a click on its button does.
    void Toggle(ItemKey item);
    // Brings the item into view and makes it the current one. The selection stays as it is.
    void SetCaret(ItemKey item);
    // Leaves no item current, and calls no handler.
    void ClearCaret();

    // Geometry, in client coordinates

    TreeHit HitTest(POINT point) const;
    // Empty for an item that has no row.
    RowLayout LayoutOf(ItemKey item) const;
    int TopRow() const;
    int RowsPerPage() const;

    // Drag and drop

    // Takes effect on the screen at once; kNoItem removes it.
    void SetDropHighlight(ItemKey item);
    // The item's image and label; null without a window.
    UniqueImageList CreateDragImage(ItemKey item) const;

    const Window& Tip() const { return tip_; }

protected:
    // The text must stay valid until the next change.
    virtual std::wstring_view TextOf(ItemKey item, int columnId) const = 0;

    // The user is about to expand an item, whose children may be inserted now. False refuses.
    virtual bool OnExpanding(ItemKey /*item*/) { return true; }
    // Comes before the change of selection that goes with it.
    virtual void OnCaretMoved(ItemKey /*item*/) {}
    // The user has changed the selection at `item`; with `adding`, the rest of it was kept.
    virtual void OnSelectionChanged(ItemKey /*item*/, bool /*adding*/) {}
    virtual void OnClick(const TreeHit& /*hit*/) {}
    // False keeps the double click from having its usual effect.
    virtual bool OnDoubleClick(const TreeHit& /*hit*/) { return true; }
    virtual void OnBeginDrag(ItemKey /*item*/) {}
    // The user has changed a column's width.
    virtual void OnColumnResized() {}
    // The client width that the columns should fill. The list view changes a column's width much faster
    // while it has few rows, so this comes before the rows outgrow the window, with the width that its
    // vertical scroll bar will leave, and once more when they have.
    virtual void OnClientWidth(int /*width*/) {}

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    std::optional<LRESULT> OnNotify(NMHDR& header) override;
    std::optional<LRESULT> OnReflectedNotify(NMHDR& header) override;

private:
    friend class TreeListInput;
    class Canvas;

    // TreeList.cpp: keeping the list view in step
    template <class Change>
    void ChangeRows(Change change);
    void ItemsChanging() override;
    void ItemsChanged() override;
    bool HasRoom() const;
    void Synchronize();
    void RememberTopItem();
    void ScrollToRow(int row);
    void ScrollChildrenIntoView(ItemKey item);
    void CreateColumns();
    void DescribeRow(LVITEMW& row) const;

    // TreeListDrawing.cpp
    RECT RowRect(int row) const;
    TreeHit HitTest(const Canvas& canvas, POINT point) const;
    int WidestVisibleText(int column) const;
    void Paint() const;
    void PaintArea(HDC target, const RECT& area) const;
    void PaintRow(const Canvas& canvas, int row, bool hasFocus) const;
    void UpdateTip(POINT point);

    TreeItems items_;
    std::vector<Column> columns_ = {{}};
    HIMAGELIST images_ = nullptr;
    HIMAGELIST stateImages_ = nullptr;
    bool multipleSelection_ = true;
    bool dragEnabled_ = true;
    bool settingColumns_ = false;
    ItemKey dropHighlight_ = kNoItem;

    int updateDepth_ = 0;
    // The list view is behind: an update is under way, or it has no client area and so cannot be scrolled.
    bool rowsChanged_ = false;
    bool redrawWanted_ = false;
    // The whole window is invalid, and no message has come since that could have painted it.
    bool invalidated_ = false;
    ItemKey topItem_ = kNoItem;       // Stays at the top of the window across an update.
    ItemKey itemToReveal_ = kNoItem;  // Comes into view after the update.

    TreeListInput input_{*this};
    ItemTip tip_{*this};
};

}  // namespace kit
