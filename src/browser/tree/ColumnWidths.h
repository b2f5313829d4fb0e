#pragma once

#include <cstddef>
#include <vector>

namespace gorq {

// Shares a width among the columns of a tree; the first gets twice as much as each other.
std::vector<int> SpreadColumnWidths(size_t columnCount, int width);

// The columns' widths after the tree's width has changed. They follow the window evenly, unless the user
// has made them wider than it.
std::vector<int> FitColumnWidths(std::vector<int> widths, int previousWidth, int width);

}  // namespace gorq
