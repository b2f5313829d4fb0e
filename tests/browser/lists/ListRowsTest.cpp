#include <gtest/gtest.h>

#include "browser/lists/ListRows.h"

namespace gorq {
namespace {

using Keys = std::vector<RowKey>;

ListRows RowsOf(const Keys& keys) {
    ListRows rows;
    for (const RowKey key : keys) rows.Append({key, static_cast<int>(key) + 1});
    return rows;
}

TEST(ListRows, PositionsCloseUpAndARowThatReturnsGoesToTheEnd) {
    ListRows rows = RowsOf({10, 20, 30, 40, 20});
    rows.Remove(20);
    rows.Remove(99);
    rows.Append({20, 7});
    rows.Remove(10);

    EXPECT_EQ(rows.Keys(), (Keys{30, 40, 20}));
    EXPECT_EQ(rows.At(0)->image, 31);
    EXPECT_EQ(rows.At(2)->image, 7);
    EXPECT_FALSE(rows.At(3));
    EXPECT_FALSE(rows.At(-1));

    rows.Remove(40);
    EXPECT_EQ(rows.Keys(), (Keys{30, 20}));
}

TEST(ListRows, SelectionFocusAndAnchorFollowTheirRowsThroughSortsAndRemovals) {
    ListRows rows = RowsOf({10, 20, 30, 40});
    rows.SetSelection(std::vector{1, 3, 7});
    rows.SetFocused(3);
    rows.SetAnchor(2);

    rows.Remove(10);
    rows.Reorder(Keys{40, 30, 20});
    EXPECT_EQ(rows.SelectedPositions(), (std::vector{0, 2}));
    EXPECT_EQ(rows.SelectedCount(), 2);
    EXPECT_EQ(rows.FocusedPosition(), 0);
    EXPECT_EQ(rows.AnchorPosition(), 1);
    EXPECT_EQ(rows.At(0)->image, 41);

    rows.Remove(40);
    rows.Remove(30);
    rows.Append({40, 0});
    EXPECT_EQ(rows.SelectedPositions(), std::vector{0});
    EXPECT_EQ(rows.SelectedCount(), 1);
    EXPECT_EQ(rows.FocusedPosition(), 0) << "the row that took the place, not the one that came later";
    EXPECT_EQ(rows.AnchorPosition(), 0);
    EXPECT_FALSE(rows.IsSelected(1)) << "a row that comes back comes unselected";
}

// As in the platform's list view, where rows leave one by one.
TEST(ListRows, TheRowThatTakesTheirPlaceGetsTheFocusAndTheAnchorOfRowsThatLeave) {
    const struct {
        const char* what;
        int focused;
        int anchor;
        Keys removed;
        int expectedFocus;
        int expectedAnchor;
    } cases[] = {
        {"a row in the middle", 2, 2, {30}, 2, 2},
        {"the last row", 5, 1, {60}, 4, 1},
        {"the anchor's row before the focused one", 3, 1, {20}, 2, 1},
        {"a run of rows, in any order", 1, 3, {40, 20, 50, 30}, 1, 1},
        {"the last rows, from the end", 4, 5, {60, 50, 40}, 2, 2},
        {"the last rows, from the front", 4, 4, {50, 60}, 3, 3},
        {"the first rows", 0, 0, {10, 20}, 0, 0},
        {"every row but one", 2, 2, {10, 20, 30, 50, 60}, 0, 0},
    };
    for (const auto& test : cases) {
        ListRows rows = RowsOf({10, 20, 30, 40, 50, 60});
        rows.SetFocused(test.focused);
        rows.SetAnchor(test.anchor);
        for (const RowKey key : test.removed) rows.Remove(key);
        EXPECT_EQ(rows.FocusedPosition(), test.expectedFocus) << test.what;
        EXPECT_EQ(rows.AnchorPosition(), test.expectedAnchor) << test.what;
        EXPECT_EQ(rows.SelectedCount(), 0) << test.what;
    }

    ListRows rows = RowsOf({10, 20, 30});
    rows.SetFocused(1);
    rows.Remove(20);
    rows.Remove(30);
    rows.Reorder(Keys{10});
    EXPECT_EQ(rows.FocusedPosition(), 0) << "settled before the rows are put in another order";
    rows.Remove(10);
    EXPECT_EQ(rows.FocusedPosition(), std::nullopt) << "no row is left to take it";
    rows.Append({70, 0});
    EXPECT_EQ(rows.FocusedPosition(), std::nullopt);
}

TEST(ListRows, RangesAndSearchesStayInsideTheList) {
    ListRows rows = RowsOf({1, 2, 3, 4, 5, 6});
    rows.SelectRange(4, 1);
    rows.SelectRange(5, 9);
    rows.Select(-1, true);
    rows.Select(6, true);
    EXPECT_EQ(rows.SelectedPositions(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(rows.SelectedCount(), 5);

    rows.Select(2, false);
    rows.Select(2, false);
    rows.Remove(1);  // Position 0, unselected: all positions move up.
    EXPECT_EQ(rows.NextSelected(), 0);
    EXPECT_EQ(rows.NextSelected(0), 2);
    EXPECT_EQ(rows.NextSelected(4), std::nullopt);
    EXPECT_EQ(rows.SelectedCount(), 4);

    rows.SelectAll(true);
    EXPECT_EQ(rows.SelectedCount(), 5);
    rows.SelectAll(false);
    EXPECT_EQ(rows.NextSelected(), std::nullopt);
    EXPECT_EQ(rows.SelectedCount(), 0);
}

}  // namespace
}  // namespace gorq
