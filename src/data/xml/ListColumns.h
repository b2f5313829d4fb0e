#pragma once

#include <vector>

#include "hv/vek/String.h"

namespace gorq {

// The column layout of an instance list. Widths are in thousandths of the list's width.
struct ListColumns {
    struct Column {
        hv::vek::String name;  // an attribute path
        int width = 0;
    };

    static constexpr int kUnknownWidth = -1;

    // Of the first column, which shows the instance's name.
    int zeroWidth = kUnknownWidth;
    // The attribute columns behind it.
    std::vector<Column> columns;
};

}  // namespace gorq
