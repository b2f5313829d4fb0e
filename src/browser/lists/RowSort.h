#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "browser/lists/ListColumn.h"
#include "browser/lists/ListRows.h"

namespace gorq {

// Gives one text for each row.
using CellSource = std::function<std::vector<std::wstring>(int column, std::span<const RowKey> rows)>;

// Sorts rows by what a column's texts mean: empty ones first, then "NOVALUE", then the values as numbers,
// times or caseless text. The columns to its right break ties, and rows that still tie keep their order.
// No cell is asked for twice, and those of the other columns only for rows that tie.
void SortRows(std::span<RowKey> rows, const ColumnSet& columns, int column, bool descending,
              const CellSource& cells);

}  // namespace gorq
