#include "browser/tree/ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace gorq {

std::vector<int> SpreadColumnWidths(size_t columnCount, int width) {
    std::vector<int> widths(columnCount, width / static_cast<int>(columnCount + 1));
    if (!widths.empty()) widths.front() *= 2;
    return widths;
}

std::vector<int> FitColumnWidths(std::vector<int> widths, int previousWidth, int width) {
    const int sum = std::accumulate(widths.begin(), widths.end(), 0);
    if (widths.empty() || (sum >= width && (width >= previousWidth || sum > previousWidth))) return widths;

    const int share = (width - sum) / static_cast<int>(widths.size());
    int rest = width;
    for (size_t column = 1; column < widths.size(); ++column) {
        widths[column] = std::max(0, widths[column] + share);
        rest -= widths[column];
    }
    // The labels must not vanish in a narrow window.
    if (rest <= 0) return SpreadColumnWidths(widths.size(), width);
    widths.front() = rest;
    return widths;
}

}  // namespace gorq
