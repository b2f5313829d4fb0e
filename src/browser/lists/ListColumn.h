#pragma once

#include <string>
#include <vector>

#include "data/access/ValueType.h"
#include "data/config/ImageIndex.h"

namespace gorq {

// One column of a list. Column 0 holds the rows' labels and images, wherever the user has dragged it.
struct ListColumn {
    static constexpr int kInitialWidth = 50;

    std::wstring title;
    // The attribute path of an instance list's attribute column; otherwise empty.
    std::wstring path;
    // Decides how the column's texts are compared.
    ValueType type = ValueType::String;
    int image = image::kNone;
    int width = kInitialWidth;
    // Columns show from left to right in the order of their ranks, and of their indexes among equal ranks.
    int rank = 0;

    bool operator==(const ListColumn&) const = default;
};

using ColumnSet = std::vector<ListColumn>;

// The indexes of the columns from left to right.
std::vector<int> DisplayOrder(const ColumnSet& columns);

}  // namespace gorq
