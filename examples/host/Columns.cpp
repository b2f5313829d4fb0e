/*
 * Rewrites the column widths inside the browser's settings text and hands the text back.
 * FindWidths locates the closing tags, and SpreadColumns replaces the number in front of each.
 */
#include "Columns.h"

#include <GorqLib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Com.h"

namespace example {
namespace {

// Where the widths of the attribute list's columns end, from left to right.
std::vector<size_t> FindWidths(const std::wstring& settings) {
    // Without an attribute list the result is empty, and SpreadColumns then changes no width.
    std::vector<size_t> ends;
    const size_t listEnd = settings.find(L"</AttributeList>");
    size_t position = settings.find(L"<AttributeList>");
    while (position < listEnd && (position = settings.find(L"</Width>", position + 1)) < listEnd) {
        ends.push_back(position);
    }
    return ends;
}

}  // namespace

void SpreadColumns(IORQTreeNodeBrowser& browser) {
    constexpr size_t kThousandthsToShare = 980;
    constexpr size_t kWideColumns = 2;  // They get two shares each.
    BSTR text = nullptr;
    Check(browser.get_UserSettings(&text), "Reading the user settings");
    std::wstring settings = UniqueBstr(text).get();

    const std::vector<size_t> ends = FindWidths(settings);
    const size_t shares = ends.size() + std::min(ends.size(), kWideColumns);
    // Goes from right to left, because a number of another length shifts what follows it and would
    // spoil the positions still to be used. Four columns make six shares: 980 * 2 / 6 = 326 for
    // the first two, 980 / 6 = 163 for the others.
    for (size_t column = ends.size(); column-- > 0;) {
        const size_t start = settings.rfind(L'>', ends[column]) + 1;
        const size_t width = kThousandthsToShare * (column < kWideColumns ? 2 : 1) / shares;
        settings.replace(start, ends[column] - start, std::to_wstring(width));
    }
    Check(browser.put_UserSettings(UniqueBstr(SysAllocString(settings.c_str())).get()),
          "Changing the user settings");
}

}  // namespace example
