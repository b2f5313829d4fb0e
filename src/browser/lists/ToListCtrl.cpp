/*
 * Runs a virtual list view whose rows, selection, focus and anchor live in rows_, not in the
 * control. Messages enter through HandleMessage, which first lets a control that is behind catch
 * up, then answers state messages from rows_, offers the rest to input_ and passes what is left to
 * the base. The control fetches texts, images and states through reflected notifications. Calls to
 * OnRowFocused and OnContextMenu wait in deferred_ until the outermost message has been handled.
 */
#include "browser/lists/ToListCtrl.h"

#include <algorithm>
#include <utility>

#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"
#include "kit/ui/RedrawLock.h"
#include "kit/ui/RowInput.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {
namespace {

// The states that the rows hold, and the control asks for.
constexpr UINT kOwnStates = LVIS_SELECTED | LVIS_FOCUSED;
// The state image is a callback state too, but not one of rows_: DescribeCell gets it from
// StateImageOf.
constexpr UINT kCallbackStates = kOwnStates | LVIS_STATEIMAGEMASK;
// What the control adds to the width of a label's text when it highlights the label.
constexpr int kLabelPadding = 12;
// The row of LVM_SETITEMSTATE that stands for every row.
constexpr int kAllRowsOfControl = -1;

// The control's positions are -1 for none.
std::optional<int> RowOrNothing(int row) {
    return row < 0 ? std::nullopt : std::optional(row);
}

// Counts the HandleMessage calls on the stack. The destructor lowers the count even when a handler
// throws; a count stuck above 0 would keep RunDeferred from being called.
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

// LVS_OWNERDATA has to be given at creation, as a list view cannot be switched to it later.
bool ToListCtrl::CreateList(HWND parent, const RECT& rect, UINT id, DWORD listStyle) {
    return Create(parent, rect, id, LVS_OWNERDATA, listStyle);
}

// Columns and rows may have been set before the window existed, so both are handed over here: the
// columns at once, the row count when the next message lets CatchUp run.
bool ToListCtrl::OnCreate() {
    List::OnCreate();
    Send(LVM_SETCALLBACKMASK, kCallbackStates);
    ShowColumns();
    Repaint();
    return true;
}

// Called for its side effect: it reads the user's widths and order into columns_ while the header
// still exists, so that a window created later starts with them.
void ToListCtrl::OnDestroy() {
    Columns();
}

const ColumnSet& ToListCtrl::Columns() {
    const std::vector<int> order = ColumnOrder();
    // When the control shows a different number of columns, its order says nothing about these,
    // and the stored ranks and widths stand.
    if (order.size() != columns_.size()) return columns_;
    int rank = 0;
    // An order of {2, 0, 1} gives column 2 rank 0, column 0 rank 1 and column 1 rank 2.
    for (const int column : order) {
        columns_.at(column).rank = rank++;
        columns_.at(column).width = ColumnWidth(column);
    }
    return columns_;
}

// Building the header again relays out and repaints the list, which columns that it shows already need not.
void ToListCtrl::SetColumns(ColumnSet columns) {
    // Worked out before the assignment, because Columns() updates the old set from the control.
    // Without a window the new set is only stored, and OnCreate shows it.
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
    // Columns are added by index, not by rank, so a subitem number is also an index into columns_.
    // The order follows last, since it refers to columns that must exist by then.
    for (const ListColumn& column : columns_) AddColumn({column.title, column.width, column.image});
    SetColumnOrder(DisplayOrder(columns_));
}

void ToListCtrl::AppendRow(ListRows::Row row) {
    rows_.Append(row);
    Repaint();
}

void ToListCtrl::RemoveRow(RowKey key) {
    // If the key were kept, a row appended again under it and then selected would pass for one
    // already reported.
    if (reportedRow_ == key) reportedRow_.reset();
    rows_.Remove(key);
    Repaint();
}

void ToListCtrl::RemoveAllRows() {
    rows_ = {};
    reportedRow_.reset();
    Repaint();
}

// Bypasses SelectionChanged, so no report is queued, and one that is already waiting finds no
// focused row. Forgetting the reported row means that selecting it again is reported.
void ToListCtrl::ClearSelectionQuietly() {
    rows_.SelectAll(false);
    rows_.SetFocused(std::nullopt);
    reportedRow_.reset();
    Invalidate();
}

void ToListCtrl::SetSelectedRows(std::span<const int> rows) {
    rows_.SetSelection(rows);
    SelectionChanged();
}

void ToListCtrl::SortItems(int column, bool descending) {
    const kit::WaitCursor wait;
    std::vector<RowKey> keys = rows_.Keys();
    // Ties are broken in the order on the screen, so the sort needs Columns(), which reads the
    // user's order first, and not columns_.
    SortRows(keys, Columns(), column, descending,
             [this](int source, std::span<const RowKey> rows) { return SortCells(source, rows); });
    rows_.Reorder(keys);
    // Only noted here: CatchUp scrolls after it has updated the row count, as the focused position
    // may lie beyond the count that the control still has.
    revealFocus_ = true;
    Repaint();
}

std::vector<SortCell> ToListCtrl::SortCells(int column, std::span<const RowKey> rows) const {
    std::vector<std::wstring> texts = CellTexts(column, rows);
    return {std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())};
}

void ToListCtrl::Repaint() {
    // Only the first change since the last catch-up invalidates. The paint that follows is itself
    // a message, so CatchUp runs even if no other arrives; a thousand appended rows cost one
    // update of the row count.
    if (!std::exchange(behind_, true)) Invalidate();
}

void ToListCtrl::CatchUp() {
    // Cleared first, since messages sent from here may come back through HandleMessage and would
    // start another catch-up.
    behind_ = false;
    // Equal counts can still hide different rows, as after a sort or after one removal and one
    // addition, so everything is painted again.
    if (RowCount() == rows_.Count()) {
        Invalidate();
    } else {
        // With 30 rows left and 10 to a page, the last useful top row is 20. If the control still
        // has 50 at the top and rows are 18 pixels high, it scrolls by (20 - 50) * 18 = -540
        // pixels, which is upwards.
        SetRowCount(rows_.Count());
        // A list view that is scrolled beyond its new end would go on showing nothing.
        if (const int top = std::max(0, rows_.Count() - RowsPerPage()); TopRow() > top)
            Send(LVM_SCROLL, 0, LPARAM{top - TopRow()} * kit::Height(RowRect(0)));
    }
    // The wish to reveal is dropped even when no row has the focus, so that an old sort does not
    // scroll to a focus set later.
    if (const std::optional<int> focused = rows_.FocusedPosition();
        std::exchange(revealFocus_, false) && focused)
        EnsureVisible(*focused);
}

int ToListCtrl::TopRow() const {
    return static_cast<int>(Send(LVM_GETTOPINDEX));
}

int ToListCtrl::RowsPerPage() const {
    // With 0, CatchUp would accept a top row equal to the row count, which is one past the last
    // row.
    return std::max(1, static_cast<int>(Send(LVM_GETCOUNTPERPAGE)));
}

std::optional<RowKey> ToListCtrl::KeyAt(int position) const {
    const auto row = rows_.At(position);
    return row ? std::optional(row->key) : std::nullopt;
}

LRESULT ToListCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    {
        // Covers CatchUp as well, so messages nested in it run no deferred calls. The scope closes
        // before the depth is tested, so only the outermost call finds 0.
        const Nesting nesting(messageDepth_);
        if (behind_) CatchUp();
        if (const std::optional<LRESULT> answer = AnswerStateMessage(message, wParam, lParam)) {
            result = *answer;
        } else if (message == WM_CONTEXTMENU) {
            POINT position = kit::PointFromParam(lParam);
            // Kept as a key, because positions may shift before the deferred call runs.
            // GetContextMenuPoint may change the position, so it has to come before the lambda
            // copies it.
            const std::optional<RowKey> row = KeyAt(GetContextMenuPoint(position));
            deferred_.emplace_back([this, row, position] { OnContextMenu(row, position); });
        } else if (!input_.Handle(message, wParam, lParam)) {
            result = List::HandleMessage(message, wParam, lParam);
            // The control repaints only the rows whose selection it holds.
            if (message == WM_SETFOCUS || message == WM_KILLFOCUS) Invalidate();
        }
    }
    if (messageDepth_ == 0) RunDeferred();
    return result;
}

void ToListCtrl::RunDeferred() {
    // The queue is emptied before the first call, so calls that queue more or enter here again
    // work on a fresh one and none runs twice. The window is checked each time, as an earlier call
    // may have destroyed it.
    for (const auto& call : std::exchange(deferred_, {})) {
        if (Handle()) call();
    }
}

// The menu key comes with (-1, -1); its menu opens below the row that was selected last.
int ToListCtrl::GetContextMenuPoint(POINT& position) const {
    if (position.x != -1 || position.y != -1) return HitTest(kit::MapPoint(nullptr, Handle(), position)).row;
    const int row = FocusedRow();
    // A focused row that is not selected gets no menu of its own: the menu then opens at the mouse
    // pointer, for no row.
    if (row == kNone || !IsSelected(row)) {
        GetCursorPos(&position);
        return kNone;
    }
    // Has to come before the rectangle is read, as scrolling moves the row.
    EnsureVisible(row);
    const RECT label = RowRect(row, LVIR_LABEL);
    position = kit::MapPoint(Handle(), nullptr, {label.left, label.bottom});
    return row;
}

// Screen readers and hosts ask the control, and so does the kit.
std::optional<LRESULT> ToListCtrl::AnswerStateMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto row = static_cast<int>(wParam);
    switch (message) {
        case LVM_GETSELECTEDCOUNT:
            return rows_.SelectedCount();
        case LVM_GETNEXTITEM:
            return NextRow(row, LOWORD(lParam));
        case LVM_GETITEMSTATE: {
            const auto mask = static_cast<UINT>(lParam);
            // A mask may mix both kinds: for LVIS_SELECTED | LVIS_STATEIMAGEMASK, rows_ gives the
            // first and the control the second. It is passed only the other bits, so its own idea
            // of the selection does not get in.
            const UINT others = mask & ~kOwnStates;
            return (OwnStatesOf(row) & mask) | (others != 0 ? Default(message, wParam, others) : 0);
        }
        case LVM_SETITEMSTATE: {
            if (lParam == 0) return FALSE;
            const auto& change = *reinterpret_cast<const LVITEMW*>(lParam);
            return row == kAllRowsOfControl ? ChangeAllStates(change) : ChangeStates(row, change);
        }
        case LVM_GETSELECTIONMARK:
            return rows_.AnchorPosition().value_or(kNone);
        case LVM_SETSELECTIONMARK: {
            const std::optional<int> before = rows_.AnchorPosition();
            rows_.SetAnchor(RowOrNothing(static_cast<int>(lParam)));
            return before.value_or(kNone);
        }
        default:
            return std::nullopt;
    }
}

// Searches in a direction are the control's, which asks for the states of the rows on its way.
std::optional<LRESULT> ToListCtrl::NextRow(int after, UINT flags) const {
    // The LVNI flags for selected and focused have the same values as the LVIS states, so
    // kOwnStates serves as their mask. A search without either flag goes on to the control as
    // well.
    if ((flags & kOwnStates) == 0 || (flags & ~kOwnStates) != 0) return std::nullopt;
    if (!(flags & LVNI_FOCUSED)) return rows_.NextSelected(RowOrNothing(after)).value_or(kNone);
    const std::optional<int> focused = rows_.FocusedPosition();
    // The row where the search starts is excluded: a focus on row 4 is found after 3 but not after
    // 4, and one on row 0 only after -1.
    const bool matches =
        focused && *focused > after && (!(flags & LVNI_SELECTED) || rows_.IsSelected(*focused));
    return matches ? *focused : kNone;
}

UINT ToListCtrl::OwnStatesOf(int row) const {
    return (rows_.IsSelected(row) ? LVIS_SELECTED : 0U) |
           (rows_.FocusedPosition() == row ? LVIS_FOCUSED : 0U);
}

// As the control would: in a single selection, selecting a row deselects the others; no row but one can have
// the focus.
bool ToListCtrl::ChangeStates(int row, const LVITEMW& change) {
    if (row < 0 || row >= rows_.Count()) return false;
    const UINT own = ChangeOtherStates(row, change);
    // A bit of the state counts only if the mask has it too: `own` says what may change, `wanted`
    // what it becomes.
    const UINT wanted = change.state & own;
    if (own == 0) return true;
    if (own & LVIS_SELECTED) {
        // Deselecting comes first, or it would take the new row with it.
        if ((wanted & LVIS_SELECTED) && IsSingleSelection()) rows_.SelectAll(false);
        rows_.Select(row, wanted & LVIS_SELECTED);
    }
    if (wanted & LVIS_FOCUSED) {
        if (!rows_.AnchorPosition()) rows_.SetAnchor(row);
        MoveFocus(row);
    } else if ((own & LVIS_FOCUSED) && rows_.FocusedPosition() == row) {
        rows_.SetFocused(std::nullopt);
    }
    SelectionChanged();
    return true;
}

// All rows can be deselected and lose the focus, but not be selected or focused all at once.
bool ToListCtrl::ChangeAllStates(const LVITEMW& change) {
    const UINT own = ChangeOtherStates(kAllRowsOfControl, change);
    const UINT wanted = change.state & own;
    if (own == 0) return true;
    // Selecting every row is refused only in a single selection, focusing every row in any. A
    // refusal leaves rows_ as it was, but the other states have already been passed on.
    if ((wanted & LVIS_FOCUSED) || ((wanted & LVIS_SELECTED) && IsSingleSelection())) return false;
    if (own & LVIS_SELECTED) rows_.SelectAll(wanted & LVIS_SELECTED);
    if (own & LVIS_FOCUSED) rows_.SetFocused(std::nullopt);
    SelectionChanged();
    return true;
}

// The states that the rows do not hold are the control's. Gives those that they hold.
UINT ToListCtrl::ChangeOtherStates(int row, const LVITEMW& change) {
    if (const UINT others = change.stateMask & ~kOwnStates; others != 0) {
        LVITEMW rest = change;
        // With the full mask the control would record a selection and focus of its own beside
        // those in rows_.
        rest.stateMask = others;
        Default(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rest));
    }
    return change.stateMask & kOwnStates;
}

bool ToListCtrl::IsSingleSelection() const {
    // Read at each call, so a changed style counts at once. Without a window the answer is false,
    // and several rows may be selected.
    return Handle() && (GetWindowLongW(Handle(), GWL_STYLE) & LVS_SINGLESEL);
}

void ToListCtrl::MoveFocus(int row) {
    rows_.SetFocused(row);
    EnsureVisible(row);
    // Child ids in these events start at 1, as 0 is the list itself, so row 0 is announced as
    // child 1. The focus is stored before, so a listener that asks at once gets the new row.
    if (Handle() && GetFocus() == Handle())
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, row + 1);
}

void ToListCtrl::SelectionChanged() {
    Invalidate();
    OnSelectionChanged();
}

// One action of the user may change the selection more than once, so the outcome is looked at afterwards.
void ToListCtrl::OnSelectionChanged() {
    if (std::exchange(reportPending_, true)) return;
    // The keys are read at the first change, as they may be up again when the call runs.
    deferred_.emplace_back([this, keyState = kit::GetKeyStateMask()] {
        // Reset before OnRowFocused, so that a change of selection made there queues a report of
        // its own.
        reportPending_ = false;
        const std::optional<int> focused = rows_.FocusedPosition();
        const std::optional<RowKey> row =
            focused && rows_.IsSelected(*focused) ? KeyAt(*focused) : std::nullopt;
        // Losing the selected and focused row is stored without a call, so going back to the same
        // row later is reported again.
        if (std::exchange(reportedRow_, row) != row && row) OnRowFocused(*row, keyState);
    });
    // Outside any message, as when SetSelectedRows is called by the program, no HandleMessage is
    // there to empty the queue.
    if (messageDepth_ == 0) RunDeferred();
}

std::optional<LRESULT> ToListCtrl::OnReflectedNotify(NMHDR& header) {
    switch (header.code) {
        case LVN_GETDISPINFOW:
            DescribeCell(reinterpret_cast<NMLVDISPINFOW&>(header).item);
            return 0;
        case LVN_ODFINDITEMW: {
            const LVFINDINFOW& search = reinterpret_cast<NMLVFINDITEMW&>(header).lvfi;
            // Only searches by text are answered; others, such as those by item data, find
            // nothing.
            const bool byLabel = (search.flags & (LVFI_STRING | LVFI_PARTIAL)) && search.psz;
            const int start = reinterpret_cast<NMLVFINDITEMW&>(header).iStart;
            return (byLabel ? FindLabel(search.psz, start) : std::nullopt).value_or(kNone);
        }
        case LVN_COLUMNCLICK:
            OnColumnClick(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
            return 0;
        case NM_CUSTOMDRAW:
            return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header).nmcd);
        default:
            return std::nullopt;
    }
}

void ToListCtrl::DescribeCell(LVITEMW& cell) {
    const auto row = rows_.At(cell.iItem);
    if (!row || cell.iSubItem < 0 || cell.iSubItem >= std::ssize(columns_)) return;
    if (cell.mask & LVIF_TEXT) {
        // The control reads the text after this function has returned, so it is held in a member,
        // where it lasts until the next text is asked for.
        cellText_ = std::move(CellTexts(cell.iSubItem, {&row->key, 1}).front());
        cell.pszText = cellText_.data();
    }
    if (cell.iSubItem != 0) return;
    if (cell.mask & LVIF_IMAGE) cell.iImage = row->image < 0 ? I_IMAGENONE : row->image;
    if (cell.mask & LVIF_STATE) {
        UINT state = OwnStatesOf(cell.iItem);
        // The macro moves the index into bits 12 to 15, so image 2 becomes 0x2000.
        if (cell.stateMask & LVIS_STATEIMAGEMASK) state |= INDEXTOSTATEIMAGEMASK(StateImageOf(row->key));
        cell.state = (cell.state & ~cell.stateMask) | (state & cell.stateMask);
    }
}

// The control draws a focus rectangle only around a row whose focus it holds itself.
LRESULT ToListCtrl::OnCustomDraw(const NMCUSTOMDRAW& draw) const {
    // Asks to be called again after painting, so that both rectangles lie on top of the rows.
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYPOSTPAINT;
    if (draw.dwDrawStage != CDDS_POSTPAINT) return CDRF_DODEFAULT;
    const bool showsFocus = GetFocus() == Handle() && !(Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS);
    if (const std::optional<RECT> rect = FocusRect(); rect && showsFocus) DrawFocusRect(draw.hdc, &*rect);
    if (const std::optional<RECT> rect = input_.MarqueeRect()) DrawFocusRect(draw.hdc, &*rect);
    return CDRF_DODEFAULT;
}

// Around the label, which the selection highlights, or around the row when the whole row is selected.
std::optional<RECT> ToListCtrl::FocusRect() const {
    const std::optional<int> row = rows_.FocusedPosition();
    if (!row) return std::nullopt;
    if (Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_FULLROWSELECT) return RowRect(*row);
    RECT label = RowRect(*row, LVIR_LABEL);
    const RowKey focused = rows_.At(*row)->key;
    const int textWidth = TextWidth(CellTexts(0, {&focused, 1}).front()) + kLabelPadding;
    // For a label from 20 to 220 with a text 80 wide, the right edge becomes min(220, 20 + 92) =
    // 112. A longer text is cut off at the column.
    label.right = std::min(label.right, label.left + textWidth);
    return label;
}

std::optional<int> ToListCtrl::FindLabel(std::wstring_view prefix, int first) const {
    const int count = rows_.Count();
    if (count == 0) return std::nullopt;
    const std::vector<std::wstring> labels = CellTexts(0, rows_.Keys());
    for (int step = 0; step < count; ++step) {
        // With 5 rows and a start at 3 the order is 3, 4, 0, 1, 2. A negative start counts as 0,
        // and one past the end wraps round.
        const int position = (std::max(first, 0) + step) % count;
        if (kit::StartsWithIgnoringCase(labels[static_cast<size_t>(position)], prefix)) return position;
    }
    return std::nullopt;
}

void ToListCtrl::OnColumnClick(int column) {
    // Has to be kept out, as it would equal a sortColumn_ that holds no column.
    if (column == kNone) return;
    const bool descending = column == sortColumn_;
    // The first click on a column sorts ascending and remembers it; the second sorts descending
    // and forgets it, so the third is ascending again.
    sortColumn_ = descending ? kNone : column;
    SortItems(column, descending);
}

}  // namespace gorq
