// The platform's own controls, as baselines. They get the best treatment: no window of theirs is subclassed,
// they are filled with painting held back, and their texts are ready beforehand.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gorq::bench {

// Column by column.
using Cells = std::vector<std::vector<std::wstring>>;

struct PlainListTimes {
    double fill = 0;
    double sort = 0;  // By the first column.
};

PlainListTimes TimePlainList(const Cells& cells);
// The time to show the labels below one item in each of two tree views.
double TimePlainTrees(const std::vector<std::wstring>& labels);

}  // namespace gorq::bench
