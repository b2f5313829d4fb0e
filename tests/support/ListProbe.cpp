/*
 * Reads headings, texts, images and positions out of list views, headers and tab controls by
 * window messages. The messages carry pointers to local buffers, which the system does not
 * translate between processes, so the windows must belong to this process. Rectangles arrive in
 * client coordinates and are turned into screen points for the input functions.
 */
#include "support/ListProbe.h"

#include <commctrl.h>

#include <array>

#include "support/Input.h"

namespace gorq::test {
namespace {

using TextBuffer = std::array<wchar_t, 512>;

template <class T>
LRESULT Send(HWND window, UINT message, int index, T* pointer) {
    return SendMessageW(window, message, index, reinterpret_cast<LPARAM>(pointer));
}

HWND HeaderOf(HWND list) {
    return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
}

}  // namespace

std::vector<std::wstring> ListHeadings(HWND list) {
    HWND header = HeaderOf(list);
    std::vector<std::wstring> headings;
    // Columns can be reordered, so each position on the screen is first turned into the index that
    // the header knows the item by.
    for (int position = 0; position < SendMessageW(header, HDM_GETITEMCOUNT, 0, 0); ++position) {
        TextBuffer text = {};
        HDITEMW item = {
            .mask = HDI_TEXT, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
        Send(header, HDM_GETITEMW, static_cast<int>(SendMessageW(header, HDM_ORDERTOINDEX, position, 0)),
             &item);
        headings.emplace_back(text.data());
    }
    return headings;
}

std::vector<std::wstring> ListColumnTexts(HWND list, int column) {
    std::vector<std::wstring> texts;
    for (int row = 0; row < SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); ++row) {
        TextBuffer text = {};
        // The row travels in the message's wParam, so the item names just the column and the
        // buffer. Longer texts are cut to 511 characters.
        LVITEMW item = {
            .iSubItem = column, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
        Send(list, LVM_GETITEMTEXTW, row, &item);
        texts.emplace_back(text.data());
    }
    return texts;
}

std::vector<int> ListImages(HWND list) {
    std::vector<int> images;
    for (int row = 0; row < SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); ++row) {
        LVITEMW item = {.mask = LVIF_IMAGE, .iItem = row};
        Send(list, LVM_GETITEMW, 0, &item);
        images.push_back(item.iImage);
    }
    return images;
}

POINT ListHeadingPoint(HWND list, int column) {
    RECT rect = {};
    // The column is the header's item index, which differs from the place on the screen once
    // columns are reordered.
    Send(HeaderOf(list), HDM_GETITEMRECT, column, &rect);
    return CenterOf(HeaderOf(list), rect);
}

POINT ListCellPoint(HWND list, int row, int column) {
    constexpr int kMargin = 5;
    // The rectangle is input as well: left selects the part to measure, top the column for
    // LVM_GETSUBITEMRECT.
    RECT rect = {.left = LVIR_LABEL, .top = column};
    // For column 0 the item message is needed, as it can measure the label without the icon. A
    // label from x 40, y 20 to 38 gives the client point (45, 29).
    Send(list, column == 0 ? LVM_GETITEMRECT : LVM_GETSUBITEMRECT, row, &rect);
    return ScreenPoint(list, {rect.left + kMargin, (rect.top + rect.bottom) / 2});
}

POINT ListStateImagePoint(HWND list, int row) {
    RECT icon = {.left = LVIR_ICON};
    Send(list, LVM_GETITEMRECT, row, &icon);
    // The state image lies left of the icon, so this steps back by half the icon's height. An icon
    // from x 40, y 20 to 36 gives (32, 28).
    return ScreenPoint(list, {icon.left - (icon.bottom - icon.top) / 2, (icon.top + icon.bottom) / 2});
}

POINT TabPoint(HWND window, int tab) {
    HWND strip = FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr);
    RECT rect = {};
    // The rectangle is relative to the tab control, so that window, not its parent, is the base
    // for the conversion.
    Send(strip, TCM_GETITEMRECT, tab, &rect);
    return CenterOf(strip, rect);
}

}  // namespace gorq::test
