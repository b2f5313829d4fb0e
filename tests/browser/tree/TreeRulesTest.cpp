/*
 * Checks the rules for the order of children and the widths of columns on plain values, without a
 * window. Children builds descriptors from labels, and SortChildren, MergePositions,
 * SpreadColumnWidths and FitColumnWidths are called directly. The tables hold input beside
 * expected result, so a changed rule shows as one differing row.
 */
#include <gmock/gmock.h>

#include "browser/tree/ChildOrder.h"
#include "browser/tree/ColumnWidths.h"

namespace gorq {
namespace {

using Labels = std::vector<std::wstring>;
using Widths = std::vector<int>;

// A label that begins with 2 is in a second group; one that ends in "more" is a more entry. The children
// show the labels, which must outlive them.
std::vector<ChildDescriptor> Children(const Labels& labels) {
    // Just its address is used, as a group different from the one the other children keep by
    // default.
    static const char secondGroup = 0;
    std::vector<ChildDescriptor> children;
    for (const std::wstring& label : labels) {
        ChildDescriptor& child = children.emplace_back();
        child.label = label;
        child.more = label.ends_with(L"more");
        if (label[0] == L'2') child.group = reinterpret_cast<const Quellbase::ToInstDa*>(&secondGroup);
    }
    return children;
}

// A group is an unbroken run of children: in the second case x follows the second group and stays
// behind it instead of joining y and z. Labels that are equal after folding, such as AB and ab,
// keep their delivered order.
TEST(ChildOrder, SortsEachGroupWithMoreLast) {
    const struct {
        ChildSorting sorting;
        Labels given;
        Labels expected;
    } cases[] = {
        {ChildSorting::ByLabel, {L"more", L"z", L"B", L"a", L"ab"}, {L"a", L"ab", L"B", L"z", L"more"}},
        {ChildSorting::ByLabel, {L"z", L"y", L"2b", L"2a", L"x"}, {L"y", L"z", L"2a", L"2b", L"x"}},
        // Letters fold to lower case, and only those from A to Z.
        {ChildSorting::ByLabel, {L"äa", L"Äb", L"A", L"_"}, {L"_", L"A", L"Äb", L"äa"}},
        // Labels that share a beginning, differ only far behind it, or are beginnings of others.
        {ChildSorting::ByLabel,
         {L"Run 10", L"Run 2", L"Run 1000a", L"Run 1000", L"Run 1", L"run 10000"},
         {L"Run 1", L"Run 10", L"Run 1000", L"run 10000", L"Run 1000a", L"Run 2"}},
        {ChildSorting::ByLabel, {L"abc", L"AB", L"ab"}, {L"AB", L"ab", L"abc"}},
        {ChildSorting::AsDelivered,
         {L"more", L"z", L"B", L"2more", L"2b", L"a"},
         {L"z", L"B", L"more", L"2b", L"2more", L"a"}},
    };
    for (const auto& [sorting, given, expected] : cases) {
        std::vector<ChildDescriptor> children = Children(given);
        SortChildren(children, sorting);
        Labels sorted;
        for (const ChildDescriptor& child : children) sorted.emplace_back(child.label);
        EXPECT_EQ(sorted, expected);
    }
}

TEST(ChildOrder, MergesALaterBlockWithinItsGroupWithMoreLast) {
    const Labels presentLabels{L"b", L"D", L"more", L"2x", L"2y", L"2more"};
    const std::vector<ChildDescriptor> children = Children(presentLabels);
    std::vector<PresentChild> present;
    present.reserve(children.size());
    for (const ChildDescriptor& child : children) present.push_back({child.group, child.label, child.more});
    const Labels addedLabels{L"1", L"B", L"c", L"e", L"more", L"2a", L"2z"};
    const std::vector<ChildDescriptor> added = Children(addedLabels);
    // Positions count in the present list before anything is inserted. B goes behind the equal b
    // at 1, e goes before the more entry at 2, the new more entry behind it at 3, and 2z before
    // the second group's more entry at 5.
    EXPECT_THAT(MergePositions(present, added, ChildSorting::ByLabel),
                testing::ElementsAre(0, 1, 1, 2, 3, 3, 5));
    // Unsorted children go to the end of their group but before its more entry, so the first four
    // all get 2.
    EXPECT_THAT(MergePositions(present, added, ChildSorting::AsDelivered),
                testing::ElementsAre(2, 2, 2, 2, 3, 5, 5));
    // A group that has no child there yet comes after all.
    EXPECT_THAT(MergePositions(std::span(present).subspan(3), Children({L"b"}), ChildSorting::ByLabel),
                testing::ElementsAre(3));
}

TEST(ColumnWidths, FollowTheWindowUnlessTheUserMadeThemWider) {
    // The first column gets two shares and the others one: 403 / 4 is 100, and the remaining 3
    // pixels stay unused.
    EXPECT_EQ(SpreadColumnWidths(3, 403), (Widths{200, 100, 100}));
    const struct {
        Widths before;
        int from;
        int to;
        Widths after;
    } cases[] = {
        {{200, 100, 100}, 400, 432, {212, 110, 110}},
        {{200, 100, 100}, 400, 368, {188, 90, 90}},
        {{200, 100, 100}, 400, 402, {202, 100, 100}},
        {{400, 100}, 400, 450, {400, 100}},
        {{400, 100}, 400, 300, {400, 100}},
        {{390, 10}, 400, 300, {300, 0}},
        {{20, 380}, 400, 90, {60, 30}},
    };
    // The change is divided evenly and the first column takes the remainder: 32 over three columns
    // is 10 each and 12 for the first. Columns already wider than the window stay as they are. A
    // width stops at 0, as 10 does when it should lose 50. Where the first would fall below zero,
    // 90 - 225 in the last case, the widths are spread anew, to 60 and 30.
    for (const auto& test : cases) EXPECT_EQ(FitColumnWidths(test.before, test.from, test.to), test.after);
}

}  // namespace
}  // namespace gorq
