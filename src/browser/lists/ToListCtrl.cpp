#include "browser/lists/ToListCtrl.h"

#include <shlwapi.h>

#include <algorithm>
#include <utility>

#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"
#include "kit/ui/RedrawLock.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {
namespace {

constexpr int kManyRows = 1000;
// The control holds no state images: DescribeCell gives them.
constexpr UINT kCallbackStates = LVIS_STATEIMAGEMASK;

class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

}  // namespace

bool ToListCtrl::CreateList(HWND parent, const RECT& rect, UINT id, DWORD listStyle) {
    return Create(parent, rect, id, LVS_OWNERDATA, listStyle);
}

bool ToListCtrl::OnCreate() {
    List::OnCreate();
    AskForStateImages(true);
    ShowColumns();
    Repaint();
    return true;
}

void ToListCtrl::OnDestroy() {
    Columns();
    ParkSelection();
}

const ColumnSet& ToListCtrl::Columns() {
    const std::vector<int> order = ColumnOrder();
    if (order.size() != columns_.size()) return columns_;
    int rank = 0;
    for (const int column : order) {
        columns_.at(column).rank = rank++;
        columns_.at(column).width = ColumnWidth(column);
    }
    return columns_;
}

// Building the header again relays out and repaints the list, which columns that it shows already need not.
void ToListCtrl::SetColumns(ColumnSet columns) {
    const bool shown = Handle() && ColumnCount() == std::ssize(columns_) && columns == Columns();
    columns_ = std::move(columns);
    if (!shown) ShowColumns();
}

void ToListCtrl::SetHeading(int column, const std::wstring& title) {
    columns_.at(column).title = title;
    SetColumnTitle(column, title);
}

void ToListCtrl::ShowColumns() const {
    if (!Handle()) return;
    const kit::RedrawLock lock(Handle());
    DeleteAllColumns();
    for (const ListColumn& column : columns_) AddColumn({column.title, column.width, column.image});
    SetColumnOrder(DisplayOrder(columns_));
}

void ToListCtrl::AppendRow(ListRows::Row row) {
    rows_.Append(row);
    Repaint();
}

void ToListCtrl::RemoveRow(RowKey key) {
    if (reportedRow_ == key) reportedRow_.reset();
    if (IsInStep()) {
        DeleteFromControl(key);
    } else {
        ParkSelection();
        rows_.Remove(key);
    }
    Repaint();
}

// The control has the rows and the selection of rows_, in the same positions.
bool ToListCtrl::IsInStep() const {
    return Handle() && !selectionParked_ && !deletedInControl_ && RowCount() == rows_.Count();
}

// The control moves the selection of the rows below in one call. That pays for a single row, which is what
// the user usually removes. The rest of a series, until the control's next message, goes to rows_ alone, and
// the selection is put back once.
void ToListCtrl::DeleteFromControl(RowKey key) {
    const int position = rows_.PositionOf(key);
    rows_.Remove(key);
    if (position == kNone) return;
    const bool wasFocused = FocusedRow() == position;
    deletedInControl_ = true;
    movingRows_ = true;
    Send(LVM_DELETEITEM, position);
    // The control would pass the focus on to the next row, which the user did not choose.
    if (const int next = FocusedRow(); wasFocused && next != kNone) SetRowState(next, 0, LVIS_FOCUSED);
    movingRows_ = false;
}

void ToListCtrl::RemoveAllRows() {
    rows_ = {};
    DeselectAll();
}

void ToListCtrl::DeselectAll() {
    rows_.SetSelection({}, kNone);
    selectionParked_ = true;
    reportedRow_.reset();
    Repaint();
}

void ToListCtrl::SortItems(int column, bool descending) {
    const kit::WaitCursor wait;
    std::vector<RowKey> keys = rows_.Keys();
    SortRows(keys, Columns(), column, descending,
             [this](int source, std::span<const RowKey> rows) { return SortCells(source, rows); });
    ParkSelection();
    rows_.Reorder(keys);
    Repaint();
}

std::vector<SortCell> ToListCtrl::SortCells(int column, std::span<const RowKey> rows) const {
    std::vector<std::wstring> texts = CellTexts(column, rows);
    return {std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())};
}

void ToListCtrl::Repaint() {
    if (!std::exchange(behind_, true)) Invalidate();
}

void ToListCtrl::ParkSelection() {
    if (selectionParked_) return;
    AskForStateImages(false);
    rows_.SetSelection(SelectedRows(), FocusedRow());
    AskForStateImages(true);
    selectionParked_ = true;
}

// The control asks for a row's state image whenever it reads or changes the row's selection, which costs a
// notification each. Only painting needs the images.
void ToListCtrl::AskForStateImages(bool ask) const {
    Send(LVM_SETCALLBACKMASK, ask ? kCallbackStates : 0);
}

void ToListCtrl::CatchUp() {
    behind_ = false;
    deletedInControl_ = false;
    if (!selectionParked_) return SetRowCount(rows_.Count());

    // Otherwise the control would invalidate every row whose selection changes by itself.
    const kit::RedrawLock lock(Handle());
    if (Send(LVM_GETSELECTEDCOUNT) >= kManyRows) {
        ForgetSelection();
    } else if (const int focused = FocusedRow(); focused != kNone) {
        SetRowState(focused, 0, LVIS_FOCUSED);
    }
    SetRowCount(rows_.Count());
    AskForStateImages(false);
    SetSelectedRows(rows_.SelectedPositions());
    AskForStateImages(true);
    if (const int focused = rows_.FocusedPosition(); focused != kNone) SetFocusedRow(focused);
    selectionParked_ = false;
}

// The control deselects row by row, and looks for each row in all its ranges of selected rows, which a sort
// leaves scattered. Forgetting all its rows at once takes no time; only the scroll position has to be kept.
void ToListCtrl::ForgetSelection() {
    const POINT scrolled = {GetScrollPos(Handle(), SB_HORZ), TopRow()};
    Send(LVM_DELETEALLITEMS);
    SetRowCount(rows_.Count());
    const int rowHeight = kit::Height(RowRect(0));
    const int dx = scrolled.x - GetScrollPos(Handle(), SB_HORZ);
    const int dy = (scrolled.y - TopRow()) * rowHeight;
    if (dx != 0 || dy != 0) Send(LVM_SCROLL, dx, dy);
}

int ToListCtrl::TopRow() const {
    return static_cast<int>(Send(LVM_GETTOPINDEX));
}

// Some versions of the control invalidate each row whose selection the user changes, on the screen or not.
bool ToListCtrl::MayReselectManyRows(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (rows_.Count() < kManyRows) return false;
    const bool goesToRow = message == WM_CHAR ||
                           (message == WM_KEYDOWN && wParam >= VK_PRIOR && wParam <= VK_DOWN) ||
                           ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) &&
                            (HitTest(kit::PointFromParam(lParam)).flags & LVHT_ONITEM));
    return goesToRow && (kit::IsKeyDown(VK_SHIFT) || Send(LVM_GETSELECTEDCOUNT) >= kManyRows);
}

std::optional<RowKey> ToListCtrl::KeyAt(int position) const {
    const auto row = rows_.At(position);
    return row ? std::optional(row->key) : std::nullopt;
}

LRESULT ToListCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    {
        const Nesting nesting(messageDepth_);
        if (behind_) CatchUp();
        if (message == WM_CONTEXTMENU) {
            POINT position = kit::PointFromParam(lParam);
            const std::optional<RowKey> row = KeyAt(GetContextMenuPoint(position));
            deferred_.emplace_back([this, row, position] { OnContextMenu(row, position); });
        } else {
            const kit::RedrawLock lock(MayReselectManyRows(message, wParam, lParam) ? Handle() : nullptr);
            result = List::HandleMessage(message, wParam, lParam);
        }
    }
    if (messageDepth_ == 0) RunDeferred();
    return result;
}

void ToListCtrl::RunDeferred() {
    for (const auto& call : std::exchange(deferred_, {})) {
        if (Handle()) call();
    }
}

// The menu key comes with (-1, -1); its menu opens below the row that was selected last.
int ToListCtrl::GetContextMenuPoint(POINT& position) const {
    if (position.x != -1 || position.y != -1) return HitTest(kit::MapPoint(nullptr, Handle(), position)).row;
    const int row = FocusedRow();
    if (row == kNone || !IsSelected(row)) {
        GetCursorPos(&position);
        return kNone;
    }
    EnsureVisible(row);
    const RECT label = RowRect(row, LVIR_LABEL);
    position = kit::MapPoint(Handle(), nullptr, {label.left, label.bottom});
    return row;
}

std::optional<LRESULT> ToListCtrl::OnReflectedNotify(NMHDR& header) {
    switch (header.code) {
        case LVN_GETDISPINFOW:
            DescribeCell(reinterpret_cast<NMLVDISPINFOW&>(header).item);
            return 0;
        case LVN_ODFINDITEMW:
            return FindLabel(reinterpret_cast<NMLVFINDITEMW&>(header));
        case LVN_COLUMNCLICK:
            OnColumnClick(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
            return 0;
        case LVN_ITEMCHANGED:
        case LVN_ODSTATECHANGED:
            OnSelectionChanged();
            return 0;
        default:
            return std::nullopt;
    }
}

void ToListCtrl::DescribeCell(LVITEMW& cell) {
    const auto row = rows_.At(cell.iItem);
    if (!row || cell.iSubItem < 0 || cell.iSubItem >= std::ssize(columns_)) return;
    if (cell.mask & LVIF_TEXT) {
        cellText_ = std::move(CellTexts(cell.iSubItem, {&row->key, 1}).front());
        cell.pszText = cellText_.data();
    }
    if (cell.iSubItem != 0) return;
    if (cell.mask & LVIF_IMAGE) cell.iImage = row->image < 0 ? I_IMAGENONE : row->image;
    if ((cell.mask & LVIF_STATE) && (cell.stateMask & LVIS_STATEIMAGEMASK)) {
        cell.state = (cell.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(StateImageOf(row->key));
    }
}

// The row that typing its first letters leads to.
int ToListCtrl::FindLabel(const NMLVFINDITEMW& search) const {
    if (!(search.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !search.lvfi.psz) return kNone;
    const int length = lstrlenW(search.lvfi.psz);
    const std::vector<std::wstring> labels = CellTexts(0, rows_.Keys());
    for (int step = 0; step < rows_.Count(); ++step) {
        const int position = (std::max(search.iStart, 0) + step) % rows_.Count();
        if (StrCmpNIW(labels[position].c_str(), search.lvfi.psz, length) == 0) return position;
    }
    return kNone;
}

void ToListCtrl::OnColumnClick(int column) {
    if (column == kNone) return;
    const bool descending = column == sortColumn_;
    sortColumn_ = descending ? kNone : column;
    SortItems(column, descending);
}

// One action of the user causes several notifications, so the outcome is looked at afterwards.
void ToListCtrl::OnSelectionChanged() {
    if (selectionParked_ || movingRows_ || !deferred_.empty()) return;
    deferred_.emplace_back([this, keyState = kit::GetKeyStateMask()] {
        const int focused = FocusedRow();
        const std::optional<RowKey> row =
            focused != kNone && IsSelected(focused) ? KeyAt(focused) : std::nullopt;
        if (std::exchange(reportedRow_, row) != row && row) OnRowFocused(*row, keyState);
    });
}

}  // namespace gorq
