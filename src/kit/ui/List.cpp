#include "kit/ui/List.h"

#include "kit/ui/Geometry.h"

namespace kit {
namespace {

constexpr int kStateImageShift = 12;
constexpr int kHeadingImageMargin = 1;
constexpr size_t kUsualTextLength = 128;

// The control's structures have one text field for both directions.
wchar_t* InputText(const std::wstring& text) {
    return const_cast<wchar_t*>(text.c_str());
}

// Talks to the control itself. Passing through the subclass costs far more than the control's own work, which
// tells when there is a message for each of many rows.
class BareControl {
public:
    explicit BareControl(HWND control)
        : control_(control), procedure_(reinterpret_cast<WNDPROC>(GetClassLongPtrW(control, GCLP_WNDPROC))) {}

    int NextSelectedRow(int after) const {
        return static_cast<int>(CallWindowProcW(procedure_, control_, LVM_GETNEXTITEM, after, LVNI_SELECTED));
    }

private:
    HWND control_;
    WNDPROC procedure_;
};

}  // namespace

bool List::Create(HWND parent, const RECT& rect, UINT id, DWORD style, DWORD listStyle) {
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | LVS_REPORT | LVS_SHAREIMAGELISTS;
    // With grid lines, a buffer leaves a black stripe below the header in some versions of the control.
    listStyle_ = listStyle | (listStyle & LVS_EX_GRIDLINES ? 0 : LVS_EX_DOUBLEBUFFER);
    return Window::Create(
        {.parent = parent, .className = WC_LISTVIEWW, .style = kStyle | style, .rect = rect, .id = id});
}

bool List::OnCreate() {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, listStyle_, static_cast<LPARAM>(listStyle_));
    if (smallImages_) SetSmallImages(smallImages_);
    if (stateImages_) SetStateImages(stateImages_);
    return true;
}

void List::SetSingleSelection(bool single) const {
    if (!Handle()) return;
    const LONG style = GetWindowLongW(Handle(), GWL_STYLE);
    const LONG wanted = single ? style | LVS_SINGLESEL : style & ~LVS_SINGLESEL;
    if (wanted != style) SetWindowLongW(Handle(), GWL_STYLE, wanted);
}

HWND List::Header() const {
    return reinterpret_cast<HWND>(Send(LVM_GETHEADER));
}

void List::SetSmallImages(HIMAGELIST images) {
    smallImages_ = images;
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, images);
    // Not every version of the control passes them on to its header.
    if (HWND header = Header()) SendMessageW(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
}

void List::SetStateImages(HIMAGELIST images) {
    stateImages_ = images;
    Send(LVM_SETIMAGELIST, LVSIL_STATE, images);
}

int List::ColumnCount() const {
    HWND header = Header();
    return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

void List::AddColumn(const Column& column) const {
    const int position = ColumnCount();
    LVCOLUMNW added = {};
    added.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    added.cx = column.width;
    added.pszText = InputText(column.title);
    added.iSubItem = position;
    if (column.image != kNone) {
        added.mask |= LVCF_IMAGE;
        added.fmt = LVCFMT_IMAGE | LVCFMT_BITMAP_ON_RIGHT;
        added.iImage = column.image;
        // The usual margins around the image would leave a narrow heading no room for its title.
        SendMessageW(Header(), HDM_SETBITMAPMARGIN, kHeadingImageMargin, 0);
    }
    Send(LVM_INSERTCOLUMNW, position, &added);
}

void List::DeleteAllColumns() const {
    for (int column = ColumnCount() - 1; column >= 0; --column) Send(LVM_DELETECOLUMN, column);
}

void List::SetColumnTitle(int column, const std::wstring& title) const {
    LVCOLUMNW changed = {};
    changed.mask = LVCF_TEXT;
    changed.pszText = InputText(title);
    Send(LVM_SETCOLUMNW, column, &changed);
}

int List::ColumnWidth(int column) const {
    return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column));
}

void List::SetColumnWidth(int column, int width) const {
    Send(LVM_SETCOLUMNWIDTH, column, static_cast<LPARAM>(width));
}

std::vector<int> List::ColumnOrder() const {
    std::vector<int> order(static_cast<size_t>(ColumnCount()));
    if (!order.empty()) Send(LVM_GETCOLUMNORDERARRAY, order.size(), order.data());
    return order;
}

void List::SetColumnOrder(std::span<const int> order) const {
    Send(LVM_SETCOLUMNORDERARRAY, order.size(), order.data());
    Invalidate();
}

int List::RowCount() const {
    return static_cast<int>(Send(LVM_GETITEMCOUNT));
}

void List::SetRowCount(int count) const {
    Send(LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL);
    Invalidate();
}

int List::AddRow(const Row& row) const {
    if (!Handle()) return kNone;
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_INDENT | LVIF_PARAM;
    item.iItem = RowCount();
    item.pszText = InputText(row.text);
    item.iImage = row.image == kNone ? I_IMAGENONE : row.image;
    item.state = INDEXTOSTATEIMAGEMASK(row.stateImage);
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.iIndent = row.indent;
    item.lParam = row.data;
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, &item));
}

void List::DeleteAllRows() const {
    Send(LVM_DELETEALLITEMS);
}

std::wstring List::CellText(int row, int column) const {
    for (std::wstring text(kUsualTextLength, L'\0');; text.resize(text.size() * 2)) {
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        const auto length = static_cast<size_t>(Send(LVM_GETITEMTEXTW, row, &item));
        if (length + 1 < text.size()) return text.substr(0, length);
    }
}

void List::SetCellText(int row, int column, const std::wstring& text) const {
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = InputText(text);
    Send(LVM_SETITEMTEXTW, row, &item);
}

LVITEMW List::QueryRow(int row, UINT mask) const {
    LVITEMW item = {};
    item.mask = mask;
    item.iItem = row;
    item.stateMask = LVIS_STATEIMAGEMASK;
    Send(LVM_GETITEMW, 0, &item);
    return item;
}

LPARAM List::RowData(int row) const {
    return QueryRow(row, LVIF_PARAM).lParam;
}

int List::StateImage(int row) const {
    return static_cast<int>((QueryRow(row, LVIF_STATE).state & LVIS_STATEIMAGEMASK) >> kStateImageShift);
}

void List::SetStateImage(int row, int stateImage) const {
    SetRowState(row, INDEXTOSTATEIMAGEMASK(stateImage), LVIS_STATEIMAGEMASK);
}

void List::SetRowState(int row, UINT state, UINT mask) const {
    LVITEMW item = {};
    item.state = state;
    item.stateMask = mask;
    Send(LVM_SETITEMSTATE, row, &item);
}

bool List::IsSelected(int row) const {
    return Send(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0;
}

int List::FirstSelectedRow() const {
    return Handle() ? static_cast<int>(Send(LVM_GETNEXTITEM, kNone, LVNI_SELECTED)) : kNone;
}

std::vector<int> List::SelectedRows() const {
    std::vector<int> rows;
    int row = FirstSelectedRow();
    if (row == kNone) return rows;
    for (const BareControl control(Handle()); row != kNone; row = control.NextSelectedRow(row))
        rows.push_back(row);
    return rows;
}

int List::FocusedRow() const {
    return Handle() ? static_cast<int>(Send(LVM_GETNEXTITEM, kNone, LVNI_FOCUSED)) : kNone;
}

void List::SetFocusedRow(int row) const {
    SetRowState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    Send(LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(row));
}

bool List::EnsureVisible(int row) const {
    return Send(LVM_ENSUREVISIBLE, row, FALSE) != 0;
}

// Of the control's answer only the flags can be relied on: it names rows that it does not have, and not
// every version finds the cells to the left of column 0.
List::Hit List::HitTest(POINT point) const {
    LVHITTESTINFO test = {.pt = point};
    Send(LVM_SUBITEMHITTEST, 0, &test);
    const auto top = static_cast<int>(Send(LVM_GETTOPINDEX));
    const RECT topRect = RowRect(top);
    if (Height(topRect) > 0 && point.y >= topRect.top && point.y < ClientRect().bottom) {
        const int row = top + (point.y - topRect.top) / Height(topRect);
        const int columns = row < RowCount() ? ColumnCount() : 0;
        for (int column = 0; column < columns; ++column) {
            const RECT cell = CellRect(row, column);
            if (!PtInRect(&cell, point)) continue;
            return {row, column, column == 0 ? test.flags : LVHT_ONITEMLABEL};
        }
    }
    return {.flags = LVHT_NOWHERE};
}

RECT List::RowRect(int row, int part) const {
    RECT rect = {part, 0, 0, 0};
    return Send(LVM_GETITEMRECT, row, &rect) ? rect : RECT{};
}

// The control's own answer for column 0 is the whole row.
RECT List::CellRect(int row, int column) const {
    const RECT bounds = RowRect(row);
    RECT heading = {};
    if (HWND header = Header())
        SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&heading));
    return {bounds.left + heading.left, bounds.top, bounds.left + heading.right, bounds.bottom};
}

int List::TextWidth(const std::wstring& text) const {
    return static_cast<int>(Send(LVM_GETSTRINGWIDTHW, 0, text.c_str()));
}

}  // namespace kit
