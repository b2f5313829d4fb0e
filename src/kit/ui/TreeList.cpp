/*
 * Shows the items of a tree in a list view that is told just the number of rows. A change of the
 * rows notes the item at the top, marks the window as behind and, once no update is open, ends in
 * Synchronize, which sets the row count, scrolls and repaints; a change of looks needs just
 * Redraw. Messages pass through HandleMessage, which paints and offers input to input_ before the
 * list view. Notifications bring in the column widths the user sets and requests for the contents
 * of a row.
 */
#include "kit/ui/TreeList.h"

#include <algorithm>
#include <utility>

#include "kit/ui/Geometry.h"
#include "kit/ui/UpdateScope.h"

namespace kit {

bool TreeList::Create(HWND parent, UINT id) {
    return Window::Create({.parent = parent,
                           .className = WC_LISTVIEWW,
                           .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                    LVS_REPORT | LVS_OWNERDATA | LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS,
                           .exStyle = WS_EX_CLIENTEDGE,
                           .id = id});
}

bool TreeList::OnCreate() {
    // Selection and focus live in items_, so the list view must ask for these two states;
    // DescribeRow answers.
    Send(LVM_SETCALLBACKMASK, LVIS_SELECTED | LVIS_FOCUSED);
    SetImageLists(images_, stateImages_);
    CreateColumns();
    Synchronize();
    return true;
}

void TreeList::OnDestroy() {
    // Lets a window created later start at the same item, since Synchronize goes by topItem_.
    RememberTopItem();
    tip_.HideTip();
}

void TreeList::OnSize(int /*width*/, int /*height*/) {
    // Changes made while the client area was empty are still waiting and can be caught up on once
    // there is room.
    if (rowsChanged_) Synchronize();
    Invalidate();
}

void TreeList::SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) {
    images_ = images;
    stateImages_ = stateImages;
    // The list view draws nothing, but it makes its rows high enough for the images.
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, images);
    Redraw();
}

void TreeList::SetColumns(std::vector<Column> columns) {
    if (columns.empty()) return;
    columns_ = std::move(columns);
    CreateColumns();
}

void TreeList::CreateColumns() {
    if (!Handle()) return;
    // Tells OnNotify that the header's notifications do not stem from the user. The former value
    // is put back rather than false, so a nested call does not end this state for the outer one.
    const bool wasSetting = std::exchange(settingColumns_, true);
    const int present = Header_GetItemCount(ListView_GetHeader(Handle()));
    const int wanted = static_cast<int>(columns_.size());
    // Surplus columns go from the end, which keeps the other indices valid. With five present and
    // three wanted, 4 and 3 are deleted and 0 to 2 are set anew.
    for (int index = present - 1; index >= wanted; --index)
        Send(LVM_DELETECOLUMN, static_cast<WPARAM>(index));
    for (size_t index = 0; index < columns_.size(); ++index) {
        LVCOLUMNW column = {.mask = LVCF_TEXT | LVCF_WIDTH,
                            .cx = columns_[index].width,
                            .pszText = columns_[index].title.data()};
        Send(static_cast<int>(index) < present ? LVM_SETCOLUMNW : LVM_INSERTCOLUMNW, index, &column);
    }
    settingColumns_ = wasSetting;
    Redraw();
}

// Each change of a column relays out and repaints the header, so only what changes reaches the list view.
void TreeList::SetColumnTitle(size_t column, const std::wstring& title) {
    if (column >= columns_.size() || columns_[column].title == title) return;
    columns_[column].title = title;
    if (!Handle()) return;
    const bool wasSetting = std::exchange(settingColumns_, true);
    LVCOLUMNW changed = {.mask = LVCF_TEXT, .pszText = columns_[column].title.data()};
    Send(LVM_SETCOLUMNW, column, &changed);
    settingColumns_ = wasSetting;
    Redraw();
}

std::vector<int> TreeList::ColumnWidths() const {
    std::vector<int> widths;
    widths.reserve(columns_.size());
    for (const Column& column : columns_) widths.push_back(column.width);
    return widths;
}

void TreeList::SetColumnWidths(const std::vector<int>& widths) {
    const bool wasSetting = std::exchange(settingColumns_, true);
    for (size_t index = 0; index < std::min(widths.size(), columns_.size()); ++index) {
        const int width = std::max(0, widths[index]);
        // The width is stored even without a window; CreateColumns applies it later.
        if (std::exchange(columns_[index].width, width) == width || !Handle()) continue;
        Send(LVM_SETCOLUMNWIDTH, index, width);
        Redraw();
    }
    settingColumns_ = wasSetting;
}

std::wstring_view TreeList::CellText(ItemKey item, int column) const {
    if (column < 0 || static_cast<size_t>(column) >= columns_.size() || !items_.Contains(item)) return {};
    return TextOf(item, columns_[static_cast<size_t>(column)].id);
}

void TreeList::BeginUpdate() {
    ++updateDepth_;
}

// Hosts change marks one by one in long loops, so an update that leaves the rows alone must be cheap.
void TreeList::EndUpdate() {
    if (--updateDepth_ > 0) return;
    // Synchronize comes first because it ends in Redraw, which clears redrawWanted_, so one
    // repaint serves both.
    if (rowsChanged_) Synchronize();
    if (redrawWanted_) Redraw();
}

template <class Change>
void TreeList::ChangeRows(Change change) {
    const UpdateScope update(*this);
    // Must come before the flag is set, as RememberTopItem does nothing afterwards; of several
    // changes, the top item from before the first is kept. The flag is needed here because items_
    // does not report expansion to its watcher.
    RememberTopItem();
    rowsChanged_ = true;
    change();
}

// The items may change through another tree that shares them.
void TreeList::ItemsChanging() {
    RememberTopItem();
    rowsChanged_ = true;
}

void TreeList::ItemsChanged() {
    if (updateDepth_ == 0) Synchronize();
}

void TreeList::RememberTopItem() {
    // Once the rows have changed, the list view's top index no longer matches items_ and could
    // name the wrong item.
    if (rowsChanged_ || !HasRoom()) return;
    const TreeItem* top = items_.AtRow(TopRow());
    topItem_ = top ? top->key : kNoItem;
}

bool TreeList::HasRoom() const {
    const RECT client = ClientRect();
    return !IsRectEmpty(&client);
}

void TreeList::Synchronize() {
    rowsChanged_ = updateDepth_ > 0 || !HasRoom();
    if (rowsChanged_) return;

    const int count = items_.RowCount();
    const int keptRow = items_.RowOf(topItem_);
    // Keeps the last page full: with 100 rows and 20 to a page, a kept row 95 becomes 80, and with
    // 5 rows the top is 0. If the kept item has no row, the present position stands in for it.
    const int top = std::max(0, std::min(keptRow >= 0 ? keptRow : TopRow(), count - RowsPerPage()));
    if (Send(LVM_GETITEMCOUNT) != count) {
        // A list view that is scrolled beyond its new end would go on showing nothing.
        if (top < TopRow()) ScrollToRow(top);
        const bool scrollBarComes =
            (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VSCROLL) == 0 && count > RowsPerPage();
        if (scrollBarComes) OnClientWidth(ClientRect().right - GetSystemMetrics(SM_CXVSCROLL));
        // The flags keep the list view from scrolling and repainting by itself; both are done
        // below.
        Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
        if (scrollBarComes) OnClientWidth(ClientRect().right);
    }
    const int row = items_.RowOf(std::exchange(itemToReveal_, kNoItem));
    // Moves the top no further than it must. With 20 rows to a page and the item on row 50, a top
    // of 10 becomes 31, 60 becomes 50, and 40 stays.
    ScrollToRow(row < 0 ? top : std::clamp(top, row - RowsPerPage() + 1, row));
    Redraw();
}

void TreeList::Redraw() {
    redrawWanted_ = updateDepth_ > 0;
    if (redrawWanted_) return;
    tip_.HideTip();
    // The whole window is invalid already on a repeated call, which then costs next to nothing
    // until HandleMessage clears the flag.
    if (!std::exchange(invalidated_, true)) Invalidate();
}

int TreeList::TopRow() const {
    return static_cast<int>(Send(LVM_GETTOPINDEX));
}

int TreeList::RowsPerPage() const {
    // At 0 rows, the lower bound of the clamp in Synchronize would pass the upper one.
    return std::max(1, static_cast<int>(Send(LVM_GETCOUNTPERPAGE)));
}

void TreeList::ScrollToRow(int row) {
    const int rows = row - TopRow();
    // LVM_SCROLL wants pixels here: 21 rows of 20 pixels make 420.
    if (rows != 0) Send(LVM_SCROLL, 0, LPARAM{rows} * Height(RowRect(0)));
}

void TreeList::Insert(ItemKey parent, std::span<const TreeItems::Insertion> insertions) {
    ChangeRows([&] { items_.Insert(parent, insertions); });
}

void TreeList::Arrange(ItemKey parent, std::span<const ItemKey> order) {
    ChangeRows([&] { items_.Arrange(parent, order); });
}

void TreeList::Remove(std::span<const ItemKey> items) {
    ChangeRows([&] { items_.Remove(items); });
}

void TreeList::Clear() {
    ChangeRows([&] { items_.Clear(); });
}

void TreeList::Expand(ItemKey item) {
    ChangeRows([&] { items_.SetExpanded(item, true); });
}

void TreeList::Collapse(ItemKey item) {
    // The caret may stay on an item that is now hidden; Toggle is what moves it up.
    if (items_.IsExpanded(item)) ChangeRows([&] { items_.SetExpanded(item, false); });
}

void TreeList::SetSelected(ItemKey item, bool selected) {
    if (items_.IsSelected(item) == selected) return;
    items_.SetSelected(item, selected);
    Redraw();
}

void TreeList::ClearSelection() {
    items_.ClearSelection();
    Redraw();
}

void TreeList::Toggle(ItemKey item) {
    const TreeItem* found = items_.Find(item);
    if (!found) return;
    if (items_.IsExpanded(*found)) {
        ChangeRows([&] { items_.SetExpanded(item, false); });
        if (items_.IsDescendant(items_.Caret(), item)) SetCaret(item);
    } else if ((!found->children.empty() || LookOf(item).hasChildren) && OnExpanding(item)) {
        // OnExpanding may have inserted children or removed the item, so it is looked up by key
        // again and `found` is no longer used. If there are still no children, the item stays
        // collapsed and nothing scrolls.
        Expand(item);
        ScrollChildrenIntoView(item);
    }
}

void TreeList::ScrollChildrenIntoView(ItemKey item) {
    const int row = items_.RowOf(item);
    if (row < 0 || !items_.IsExpanded(item)) return;
    const int lastRow = items_.RowOf(items_.ChildrenOf(item).back()->key);
    // Shows the last child if it can without pushing the item itself off the top. With 20 rows to
    // a page, top 0 and the item on row 15, a last child on row 24 gives top 5, one on row 60
    // gives 15.
    ScrollToRow(std::min(row, std::max(TopRow(), lastRow - RowsPerPage() + 1)));
}

void TreeList::SetCaret(ItemKey item) {
    if (!items_.Contains(item)) return;
    // Compared before the change. An item that is already current is still brought into view, but
    // no handler is called.
    const bool moves = items_.Caret() != item;
    ChangeRows([&] {
        items_.ExpandAncestors(item);
        items_.SetCaret(item);
        itemToReveal_ = item;
    });
    if (!moves) return;
    if (Handle() && GetFocus() == Handle()) {
        // The list view does not hold the caret, so the event is raised here. Child ids start at
        // 1, 0 being the window itself: row 4 is child 5.
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, items_.RowOf(item) + 1);
    }
    OnCaretMoved(item);
}

void TreeList::ClearCaret() {
    items_.SetCaret(kNoItem);
    Redraw();
}

void TreeList::SetDropHighlight(ItemKey item) {
    if (std::exchange(dropHighlight_, item) == item || !Handle()) return;
    // A drag image on the screen would be painted over, and later restore what was beneath it.
    const bool dragging = ImageList_GetDragImage(nullptr, nullptr) != nullptr;
    if (dragging) ImageList_DragShowNolock(FALSE);
    Redraw();
    UpdateWindow(Handle());
    if (dragging) ImageList_DragShowNolock(TRUE);
}

LRESULT TreeList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Any message may be the one that paints, after which Redraw has to invalidate again.
    invalidated_ = false;
    switch (message) {
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_PRINTCLIENT:
            PaintArea(reinterpret_cast<HDC>(wParam), ClientRect());
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
        case WM_SETFONT:
        case WM_SYSCOLORCHANGE:
            Redraw();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_MOUSEWHEEL:
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            tip_.HideTip();
            break;
        default:
            break;
    }
    return input_.Handle(message, wParam, lParam) ? 0 : Window::HandleMessage(message, wParam, lParam);
}

// The header's notifications.
std::optional<LRESULT> TreeList::OnNotify(NMHDR& header) {
    const bool changed = header.code == HDN_ITEMCHANGEDW || header.code == HDN_ITEMCHANGEDA;
    const bool autoSize = header.code == HDN_DIVIDERDBLCLICKW || header.code == HDN_DIVIDERDBLCLICKA;
    if (settingColumns_ || (!changed && !autoSize)) return std::nullopt;
    const int index = reinterpret_cast<NMHEADERW&>(header).iItem;
    if (index < 0 || static_cast<size_t>(index) >= columns_.size()) return std::nullopt;

    // The new width makes the header report a change, which comes back through this method and is
    // stored and passed on as if the user had dragged.
    if (autoSize) return Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), WidestVisibleText(index));
    HDITEMW item = {.mask = HDI_WIDTH};
    SendMessageW(header.hwndFrom, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    columns_[static_cast<size_t>(index)].width = item.cxy;
    // The list view deals with the new width first, so that the handler called below finds the
    // columns in place.
    const LRESULT answer = Default(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    Redraw();
    OnColumnResized();
    return answer;
}

std::optional<LRESULT> TreeList::OnReflectedNotify(NMHDR& header) {
    if (header.code != LVN_GETDISPINFOW) return std::nullopt;
    DescribeRow(reinterpret_cast<NMLVDISPINFOW&>(header).item);
    return 0;
}

// Screen readers learn of the rows this way.
void TreeList::DescribeRow(LVITEMW& row) const {
    // During an update the list view may ask for a row that items_ no longer has; it is then left
    // as it came.
    const TreeItem* item = items_.AtRow(row.iItem);
    if (!item) return;
    if ((row.mask & LVIF_TEXT) && row.cchTextMax > 0) {
        const std::wstring_view text = CellText(item->key, row.iSubItem);
        // The copy stops one short of the buffer to leave room for the terminator: of "abcdef", a
        // buffer of 4 takes "abc".
        row.pszText[text.copy(row.pszText, static_cast<size_t>(row.cchTextMax) - 1)] = L'\0';
    }
    if (row.mask & LVIF_INDENT) row.iIndent = item->level;
    if (row.mask & LVIF_STATE) {
        row.state =
            (items_.IsSelected(*item) ? LVIS_SELECTED : 0) | (item->key == items_.Caret() ? LVIS_FOCUSED : 0);
    }
}

}  // namespace kit
