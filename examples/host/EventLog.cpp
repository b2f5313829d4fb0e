/*
 * Shows events as rows of a list view: a running number, the event's name and its arguments as
 * text. Create must come first, since the other methods work on its window, and Move then gives
 * the list its size. ValueText and ArgumentsText turn the raw variants into text while the event
 * is being handled, so no row keeps a pointer to them.
 */
#include "EventLog.h"

#include <commctrl.h>

#include "Elements.h"

namespace example {
namespace {

constexpr int kMostRows = 500;

enum Column { kNumberColumn, kEventColumn, kArgumentsColumn };

std::wstring ValueText(const VARIANT& value) {
    // Objects are shown by the name of the instance behind them, and as "object" if that name is
    // empty.
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) {
        if (!value.punkVal) return L"none";
        const std::wstring name = NameOf(InstanceOf(value.punkVal).Get());
        return name.empty() ? L"object" : L'"' + name + L'"';
    }
    VARIANT text = {};
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR))) return L"?";
    // The converted text is a new string that has to be freed here; the caller's variant is left
    // unchanged.
    const UniqueBstr owned(text.bstrVal);
    return owned ? owned.get() : L"";
}

std::wstring ArgumentsText(const Event& event) {
    std::wstring text;
    for (const Event::Argument& argument : event.arguments) {
        text += (text.empty() ? L"" : L",  ") + argument.name + L" = " + ValueText(*argument.value);
    }
    return text;
}

// The title is taken by value because the list view's structure wants a pointer to writable text.
void AddColumn(HWND list, Column index, std::wstring title, int width) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = title.data();
    column.cx = width;
    ListView_InsertColumn(list, index, &column);
}

void SetCell(HWND list, int row, Column column, std::wstring text) {
    ListView_SetItemText(list, row, column, text.data());
}

}  // namespace

void EventLog::Create(HWND parent) {
    constexpr int kNumberWidth = 48;
    constexpr int kEventWidth = 170;
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"Events",
                            WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOSORTHEADER | LVS_SINGLESEL, 0, 0, 0, 0,
                            parent, nullptr, nullptr, nullptr);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    AddColumn(list_, kNumberColumn, L"No.", kNumberWidth);
    AddColumn(list_, kEventColumn, L"Event", kEventWidth);
    AddColumn(list_, kArgumentsColumn, L"Arguments", 0);
}

void EventLog::Move(const RECT& place) const {
    const int width = place.right - place.left;
    MoveWindow(list_, place.left, place.top, width, place.bottom - place.top, TRUE);
    // The last column gets what is left, with room kept for a scroll bar. At a width of 600, with
    // columns of 48 and 170, a bar of 17 and edges of 2, it gets 361.
    const int taken = ListView_GetColumnWidth(list_, kNumberColumn) +
                      ListView_GetColumnWidth(list_, kEventColumn) + GetSystemMetrics(SM_CXVSCROLL) +
                      2 * GetSystemMetrics(SM_CXEDGE);
    ListView_SetColumnWidth(list_, kArgumentsColumn, width > taken ? width - taken : 0);
}

void EventLog::Add(const Event& event) {
    Add(event.name, ArgumentsText(event));
}

void EventLog::Add(const std::wstring& name, const std::wstring& details) {
    // Dropping the oldest row keeps the list at 500 rows. The numbers go on counting, so after 501
    // events the top row is number 2.
    if (ListView_GetItemCount(list_) == kMostRows) ListView_DeleteItem(list_, 0);
    LVITEMW item = {};
    // An index beyond the end appends the row, so the real index is the one returned.
    item.iItem = kMostRows;
    const int row = ListView_InsertItem(list_, &item);
    SetCell(list_, row, kNumberColumn, std::to_wstring(++received_));
    SetCell(list_, row, kEventColumn, name);
    SetCell(list_, row, kArgumentsColumn, details);
    ListView_EnsureVisible(list_, row, FALSE);
}

}  // namespace example
