#include "browser/lists/ListColumn.h"

#include <algorithm>
#include <numeric>

namespace gorq {

std::vector<int> DisplayOrder(const ColumnSet& columns) {
    std::vector<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return columns[a].rank < columns[b].rank; });
    return order;
}

}  // namespace gorq
