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

TEST(ListRows, SelectionAndFocusFollowTheirRowsAndGoWithThem) {
    ListRows rows = RowsOf({10, 20, 30, 40});
    rows.SetSelection(std::vector{1, 3}, 3);

    rows.Remove(10);
    rows.Reorder(Keys{40, 30, 20});
    EXPECT_EQ(rows.SelectedPositions(), (std::vector{0, 2}));
    EXPECT_EQ(rows.FocusedPosition(), 0);
    EXPECT_EQ(rows.At(0)->image, 41);

    rows.Remove(40);
    rows.Append({40, 0});
    EXPECT_EQ(rows.SelectedPositions(), std::vector{1});
    EXPECT_EQ(rows.FocusedPosition(), ListRows::kNoRow);
}

}  // namespace
}  // namespace gorq
