/*
 * Checks that the text of a saved view state is read back into keys with their depths, separately
 * for the upper and the lower tree. Groups flattens what ReadKeyGroups returns into one string, so
 * a single comparison covers depth, key and order. The first test feeds it fixed texts without
 * escapes, some of them cut off or unbalanced; the second writes awkward keys with AppendKey and
 * expects them back unchanged.
 */
#include <string>

#include <gtest/gtest.h>

#include "browser/model/ViewStateText.h"

namespace gorq {
namespace {

// The groups of one tree as "depth key|".
std::wstring Groups(std::wstring_view text, Component tree) {
    std::wstring groups;
    const KeyGroups read = ReadKeyGroups(text, tree);
    for (const KeyGroup& group : read.groups) {
        // The bar after each group makes an empty key visible: one group with an empty key gives
        // "0 |", while no group gives an empty string.
        groups.append(std::to_wstring(group.depth)).append(L" ").append(group.key) += L'|';
    }
    return groups;
}

// Surplus closing marks after tree1 do not spoil tree2, an unclosed tree1 ends where tree2 begins,
// and a tree that is not named yields no groups.
TEST(ViewStateText, TextsWrittenBeforeKeysWereEscapedReadAsBefore) {
    const struct {
        // A view, not a pointer, so that a text can contain a null: the second case gives length
        // 19, which is 18 characters and the null behind them.
        std::wstring_view text;
        const wchar_t* upper;
        const wchar_t* lower;
    } cases[] = {
        {L"tree1#(#)tree2#(#)", L"0 |", L"0 |"},
        {std::wstring_view(L"tree1#(#)tree2#(#)\0", 19), L"0 |", L"0 |"},
        {L"tree1#(root#(Project#(Project 1#(runs#(Run 7#)#)#)#)#)tree2#(root#(Project#)#)",
         L"0 root|1 Project|2 Project 1|3 runs|4 Run 7|", L"0 root|1 Project|"},
        {L"tree1#(root#(Projects#(Project 4#(Runs#(Run 7#(#)#)#)#)#)#)tree2#(#)",
         L"0 root|1 Projects|2 Project 4|3 Runs|4 Run 7|5 |", L"0 |"},
        {L"tree1#(root#(a (b) c)#)#(\\d\\#)#)", L"0 root|1 a (b) c)|1 \\d\\|", L""},
        {L"tree2#(root#(Project 2#)#)", L"", L"0 root|1 Project 2|"},
        {L"tree1#(root#(a#)#)#)#)tree2#(b#)", L"0 root|1 a|", L"0 b|"},
        {L"tree1#(root#(a#(b#(c", L"0 root|1 a|2 b|3 c|", L""},
        {L"tree1#(root#(a#(b#)tree2#(c#)", L"0 root|1 a|2 b|", L"0 c|"},
        {L"other#(root#)tree2#(root#)", L"", L"0 root|"},
        // A key that held a mark cannot be told from two keys.
        {L"tree1#(root#(a#(b#)#)#)", L"0 root|1 a|2 b|", L""},
        {L"", L"", L""},
    };
    for (const auto& [text, upper, lower] : cases) {
        EXPECT_EQ(Groups(text, Component::UpperTree), upper) << std::wstring(text);
        EXPECT_EQ(Groups(text, Component::LowerTree), lower) << std::wstring(text);
    }
}

TEST(ViewStateText, AnyKeyComesBackWhole) {
    const std::wstring_view keys[] = {
        L"Run #(2)", L"#)", L"a#", L"##", L"#\\", L"#\\(", L"a#\\#)b#", L"\\", L"#", L"Run #7", L"(#)",
    };
    for (const std::wstring_view key : keys) {
        std::wstring text = L"tree1#(root#(";
        AppendKey(text, key);
        text += L"#(";
        AppendKey(text, key);
        text += L"#)#)#)tree2#(#)";
        EXPECT_EQ(Groups(text, Component::UpperTree),
                  L"0 root|1 " + std::wstring(key) + L"|2 " + std::wstring(key) + L"|")
            << text;
        EXPECT_EQ(Groups(text, Component::LowerTree), L"0 |") << text;
    }
    std::wstring plain;
    AppendKey(plain, L"Run #7 (a) \\ #");
    EXPECT_EQ(plain, L"Run #7 (a) \\ #") << "a key that needs no escape is written as it is";
}

}  // namespace
}  // namespace gorq
