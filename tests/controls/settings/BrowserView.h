/*
 * Turns what a hosted browser shows into one text, so that two browsers can be compared as
 * strings, even across processes. DescribeView joins lines made from COM properties, both trees
 * and both list pages. The tests and the program they start must share these functions, or equal
 * views would give different texts.
 */
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "kit/ole/Bstr.h"
#include "kit/ole/ComError.h"
#include "kit/ui/Geometry.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/WindowSearch.h"

namespace gorq::test {

inline std::wstring GetSettings(const HostedBrowser& host) {
    kit::Bstr text;
    kit::ThrowIfFailed(host.Control()->get_UserSettings(text.Receive()));
    return text.Text();
}

// Throws on a failing result, and pumps messages so that posted work is done before the caller
// looks at the windows.
inline void PutSettings(const HostedBrowser& host, const std::wstring& text) {
    kit::ThrowIfFailed(host.Control()->put_UserSettings(kit::Bstr(text).Get()));
    PumpMessages();
}

// Brings a page of the list pane to the front, and gives its list.
inline HWND ShowList(const HostedBrowser& host, int page) {
    HWND tabs = VisibleDescendants(host.Handle(), WC_TABCONTROLW).at(0);
    RECT tab = {};
    SendMessageW(tabs, TCM_GETITEMRECT, page, reinterpret_cast<LPARAM>(&tab));
    // Clicks the tab because TCM_SETCURSEL sends no TCN_SELCHANGE, which a parent needs to switch
    // pages.
    Click(CenterOf(tabs, tab));
    return host.FrontList();
}

// Line(L"limit", {L"77", L"0"}) gives "limit|77|0" and a line feed.
inline std::wstring Line(std::wstring name, const std::vector<std::wstring>& values) {
    for (const std::wstring& value : values) name += L'|' + value;
    return name + L'\n';
}

inline std::wstring DescribeTree(const HostedBrowser& host, HostedBrowser::Tree tree) {
    RECT rect = {};
    GetWindowRect(host.TreeWindow(tree), &rect);
    return Line(L"height", {std::to_wstring(kit::Height(rect))}) +
           Line(L"headings", ListHeadings(host.TreeWindow(tree))) + Line(L"rows", host.Outline(tree));
}

inline std::wstring DescribeList(HWND list) {
    std::vector<std::wstring> columns = ListHeadings(list);
    std::vector<int> order(columns.size());
    SendMessageW(list, LVM_GETCOLUMNORDERARRAY, order.size(), reinterpret_cast<LPARAM>(order.data()));
    // The headings come in display order, while widths are asked for by column index, so order[at]
    // translates. With order {0, 2, 1}, the second heading gets the width of column 2.
    for (std::size_t at = 0; at < columns.size(); ++at) {
        columns[at] += L' ' + std::to_wstring(SendMessageW(list, LVM_GETCOLUMNWIDTH, order[at], 0));
    }
    return Line(L"columns", columns);
}

// All that the settings stand for, read from the windows and the other properties.
inline std::wstring DescribeView(const HostedBrowser& host) {
    long limit = 0;
    long limited = 0;
    long filtered = 0;
    kit::Bstr filterFile;
    host.BrowseTree()->get_MaxData(&limit);
    host.BrowseTree()->get_MaxDataActive(&limited);
    host.Control()->get_FilterActive(&filtered);
    host.Control()->get_FilterFileName(filterFile.Receive());

    std::wstring view = Line(L"limit", {std::to_wstring(limit), std::to_wstring(limited)}) +
                        Line(L"filter", {filterFile.Text(), std::to_wstring(filtered)});
    for (const auto tree : {HostedBrowser::Tree::Upper, HostedBrowser::Tree::Lower}) {
        view += DescribeTree(host, tree);
    }
    // Reading a list brings its page to the front, so page 1 is in front afterwards.
    for (const int page : {0, 1}) view += DescribeList(ShowList(host, page));
    return view;
}

// Texts travel between the processes in files, as UTF-16.
inline std::string ToBytes(const std::wstring& text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

// The division drops an incomplete character at the end: 5 bytes give 2 characters.
inline std::wstring FromBytes(const std::string& bytes) {
    return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
}

}  // namespace gorq::test
