#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "browser/lists/ListColumn.h"
#include "browser/lists/ListRows.h"
#include "hv/vek/Timestamp.h"

namespace gorq {

// A cell's display text, or the integer, real or time that the text shows, read without it.
using SortCell = std::variant<std::wstring, std::int64_t, double, hv::vek::Timestamp>;

// Gives one cell for each row.
using CellSource = std::function<std::vector<SortCell>(int column, std::span<const RowKey> rows)>;

// Sorts rows by what a column's texts mean: empty ones first, then "NOVALUE", then the values as numbers,
// times or caseless text. A value given for a cell sorts where its text would, and apart from the values
// that show alike. The columns to its right break ties, and rows that still tie keep their order. No cell
// is asked for twice, and those of the other columns only for rows that tie.
void SortRows(std::span<RowKey> rows, const ColumnSet& columns, int column, bool descending,
              const CellSource& cells);

}  // namespace gorq
