/*
 * Sorts small tables and compares the resulting order of row keys with the expected one. Table
 * plays the owner of the cells: it hands SortRows a callback that reads cells by column and key,
 * and counts what is read. The first test goes through the value types with a single column, the
 * second through the columns that break ties.
 */
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "browser/lists/RowSort.h"

namespace gorq {
namespace {

using Keys = std::vector<RowKey>;
using Cells = std::vector<SortCell>;

// A row's key is its index in the columns of cells.
struct Table {
    ColumnSet columns;
    std::vector<Cells> cells;
    size_t cellsRead = 0;

    // The keys start as 0, 1, 2 and so on, so rows that stay tied can be seen to keep this order.
    // The row count comes from the first column, so a table needs at least one column, and its
    // columns must be equally long.
    Keys Sorted(int column, bool descending = false) {
        Keys rows(cells.front().size());
        std::iota(rows.begin(), rows.end(), 0);
        SortRows(rows, columns, column, descending, [this](int source, std::span<const RowKey> keys) {
            Cells read;
            for (const RowKey key : keys) read.push_back(cells[source][key]);
            cellsRead += keys.size();
            return read;
        });
        return rows;
    }
};

hv::vek::Timestamp Time(const hv::vek::DateTime& fields) {
    return hv::vek::Timestamp::FromDateTime(fields);
}

TEST(RowSort, OrdersByWhatTheTextsMean) {
    const struct {
        const char* what;
        ValueType type;
        Cells cells;
        // The keys in sorted order. In the first case the blank text (key 2) comes first, then
        // NOVALUE (1), then -4 (0), and last the lower-case novalue (3), which is read as a number
        // and counts as 0.
        Keys ascending;
    } cases[] = {
        {"empty, no value, values", ValueType::Int32, {L"-4", L"NOVALUE", L"  ", L"novalue"}, {2, 1, 0, 3}},
        {"numbers", ValueType::Real64, {L"10", L"9", L"1e-3", L" 5 ", L"5", L"-0.5"}, {5, 2, 3, 4, 1, 0}},
        {"letters count as 0", ValueType::Real32, {L"1", L"nan", L"-1", L"abc", L"0"}, {2, 1, 3, 4, 0}},
        {"large ids", ValueType::Int64, {L"9007199254740993", L"9007199254740992"}, {1, 0}},
        {"text", ValueType::String, {L"b", L"\u00C4b", L"B", L"\u00E4a", L"10", L"9"}, {4, 5, 0, 2, 3, 1}},
        {"references", ValueType::Reference, {L"b", L"A"}, {1, 0}},
        {"times",
         ValueType::Time,
         {L"01/01/2004 00:00:00", L"12/31/2003 23:59:58", L"12/31/2003", L"23:00:00", L"02/01/1850 00:00:00"},
         {3, 4, 2, 1, 0}},
        {"blobs have no order", ValueType::Blob, {L"b", L"", L"a"}, {0, 1, 2}},
        {"values sort as the texts that show them",
         ValueType::Int32,
         {std::int64_t{10}, L"9", std::int64_t{9}, L"NOVALUE", L"", std::int64_t{-3}},
         {4, 3, 5, 1, 2, 0}},
        {"reals too, and apart where they show alike",
         ValueType::Real64,
         {static_cast<double>(0.1F), L"0.1", 0.1, L"NOVALUE", L"", -2.5, std::nan("")},
         {4, 3, 5, 6, 1, 2, 0}},
        {"times too, and apart within their second",
         ValueType::Time,
         {Time({2003, 12, 24, 10, 5, 9, 750}), L"12/24/2003 10:05:09", Time({2003, 12, 24, 10, 5, 9, 250}),
          L"", Time({2003, 12, 24, 10, 5, 8})},
         {3, 4, 1, 2, 0}},
    };
    for (const auto& test : cases) {
        Table table = {{{.type = test.type}}, {test.cells}};
        EXPECT_EQ(table.Sorted(0), test.ascending) << test.what;
    }
}

TEST(RowSort, OnlyTheColumnsToTheRightBreakTies) {
    // From left to right: 2, 0, 3, 1.
    Table table = {{{.rank = 1}, {.type = ValueType::Int32, .rank = 3}, {.rank = 0}, {.rank = 2}},
                   {{L"x", L"X", L"a", L"x", L"x"},
                    {L"10", L"9", L"0", L"99", L"9"},
                    {L"5", L"4", L"3", L"2", L"1"},
                    {L"n", L"n", L"z", L"m", L"n"}}};

    // Column 0 puts a (key 2) first and leaves the four x tied, whatever their case. Column 3,
    // next to the right, puts m (3) ahead of the three n, and column 1 puts 9 ahead of 10. Rows 1
    // and 4 stay tied, since column 2 stands to the left and is not asked.
    EXPECT_EQ(table.Sorted(0), (Keys{2, 3, 1, 4, 0}));
    EXPECT_EQ(table.cellsRead, 5U + 4U + 3U) << "further cells are read for tied rows only";
    // Even in descending order the tied rows 1 and 4 keep the order of their keys.
    EXPECT_EQ(table.Sorted(0, true), (Keys{0, 1, 4, 3, 2}));
}

}  // namespace
}  // namespace gorq
