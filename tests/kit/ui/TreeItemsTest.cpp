/*
 * Tests the model behind a tree view without a window: which items exist, which rows they occupy,
 * and what is expanded, selected or under the caret. Most tests start from the small tree that
 * Build makes and compare the keys of the visible rows from top to bottom. The last one lets two
 * TreeItems share their items, where a change through either shows in both while expansion,
 * selection and caret stay separate.
 */
#include <gmock/gmock.h>

#include "kit/ui/TreeItems.h"

namespace kit {
namespace {

using testing::ElementsAre;
using Keys = std::vector<ItemKey>;

Keys Rows(const TreeItems& items) {
    Keys keys;
    for (int row = 0; row < items.RowCount(); ++row) keys.push_back(items.AtRow(row)->key);
    return keys;
}

void Insert(TreeItems& items, ItemKey parent, const std::vector<TreeItems::Insertion>& insertions) {
    items.Insert(parent, insertions);
}

// 1 { 11, 12 { 121 }, 13 }, 2; all expanded.
void Build(TreeItems& items) {
    Insert(items, kNoItem, {{1}, {2}});
    Insert(items, 1, {{11}, {12}, {13}});
    Insert(items, 12, {{121}});
    // Expands 12 and 1, the parents of 121, and not 121 itself.
    items.ExpandAncestors(121);
}

TEST(TreeItems, MergesInsertionsAndSkipsKeysInUse) {
    TreeItems items;
    Build(items);
    // Places count among the children as they were before the call, here 11, 12 and 13. So 6 and 7
    // both go between 12 and 13 in the given order, 99 means the end, and 2 is skipped because a
    // root item has that key.
    Insert(items, 1, {{5, 0}, {6, 2}, {2, 2}, {7, 2}, {8, 99}});
    // No item has the key 404, so there is no parent and nothing is inserted.
    Insert(items, 404, {{9}});
    EXPECT_THAT(Rows(items), ElementsAre(1, 5, 11, 12, 121, 6, 7, 13, 8, 2));
}

TEST(TreeItems, CollapsedItemsLoseTheirRowsButKeepTheirState) {
    TreeItems items;
    Build(items);
    // The ends may come in either order, and the range takes in the visible rows between them, so
    // 121 is selected too.
    items.SelectRange(13, 12);
    items.SetExpanded(1, false);
    EXPECT_EQ(items.RowOf(11), -1);  // Its old row is that of 2 now.
    EXPECT_EQ(items.RowOf(2), 1);
    EXPECT_THAT(items.SelectedItems(), ElementsAre(12, 121, 13));
    items.SetExpanded(1, true);
    // 12 was still expanded while it was hidden, so the rows are 1, 11, 12, 121 again.
    EXPECT_EQ(items.RowOf(121), 3);
}

TEST(TreeItems, RemovingTakesDescendantsAndMovesTheCaret) {
    const struct {
        Keys removed;
        // The caret starts on 121. If it is lost, it goes to the next sibling of the removed item,
        // else to the previous one, else to the parent: 13, 11 and 12 in the first three cases.
        ItemKey caret;
        Keys rows;
    } cases[] = {
        {{12}, 13, {1, 11, 13, 2}},      {{121, 12, 13, 13, 404}, 11, {1, 11, 2}},
        {{121}, 12, {1, 11, 12, 13, 2}}, {{11}, 121, {1, 12, 121, 13, 2}},
        {{1, 121, 2}, kNoItem, {}},
    };
    for (const auto& test : cases) {
        TreeItems items;
        Build(items);
        items.SetCaret(121);
        items.Remove(test.removed);
        EXPECT_EQ(Rows(items), test.rows);
        EXPECT_EQ(items.Caret(), test.caret);
        // An item that loses its last child is no longer expanded, and a removed one counts as not
        // expanded.
        EXPECT_EQ(items.IsExpanded(12), items.Contains(121));
    }
}

TEST(TreeItems, SharedItemsChangeTogetherAndAreExpandedAndSelectedApart) {
    struct Counter : TreeItems::Watcher {
        int changes = 0;
        void ItemsChanging() override { ++changes; }
        void ItemsChanged() override {}
    } heard;
    TreeItems items;
    TreeItems other;
    other.Share(items);
    other.SetWatcher(&heard);
    Build(items);
    items.SelectRange(11, 13);
    other.SetExpanded(1, true);
    EXPECT_THAT(Rows(other), ElementsAre(1, 11, 12, 13, 2));
    EXPECT_THAT(other.SelectedItems(), ElementsAre());
    // One notice for each of the three insertions in Build. Expanding and selecting send none, as
    // they do not change the shared items.
    EXPECT_EQ(heard.changes, 3);

    items.SetCaret(121);
    other.SetCaret(12);
    other.Remove(Keys{12});
    EXPECT_THAT(Rows(items), ElementsAre(1, 11, 13, 2));
    EXPECT_THAT(Rows(other), ElementsAre(1, 11, 13, 2));
    // This caret was on 121, which went with its parent, and still ends up on the same item as the
    // other one.
    EXPECT_EQ(items.Caret(), 13);
    EXPECT_EQ(other.Caret(), 13);
    EXPECT_THAT(items.SelectedItems(), ElementsAre(11, 13));
    items.Clear();
    EXPECT_EQ(other.RowCount(), 0);
    EXPECT_EQ(other.Caret(), kNoItem);
    // Remove and Clear add one each. The watcher also hears of the change made through its own
    // TreeItems.
    EXPECT_EQ(heard.changes, 5);
}

}  // namespace
}  // namespace kit
