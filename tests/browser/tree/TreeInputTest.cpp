/*
 * Drives the two trees with clicks, keys and drags and compares rows, selection, marks, columns
 * and reported events afterwards. Children, selection and marks are shared by both trees, while
 * each tree opens its branches for itself, so many tests act in one tree and look at the other.
 * Events pile up in the host until Take is called, which is why some tests call it just before the
 * action they check.
 */
#include <algorithm>

#include "browser/tree/SampleTrees.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST_F(SampleTrees, AButtonLoadsChildrenIntoBothTreesButOpensOne) {
    EXPECT_EQ(browser.Model().CountNodes(), 1u);
    // Loading through the lower tree leaves the upper root closed, so the upper tree has no rows
    // until its own button is clicked.
    Click(At(L"", kButton, kLower));
    EXPECT_THAT(browser.Rows(kLower), ElementsAre(L"Project", L"Bench"));
    EXPECT_THAT(browser.Rows(kUpper), IsEmpty());
    Click(At(L"", kButton));
    EXPECT_THAT(browser.Rows(kUpper), ElementsAre(L"Project", L"Bench"));

    Click(At(L"Project"));
    // In a standard tree view this key opens a whole branch; here it must leave the item closed,
    // while the plus key opens it.
    PressKey(VK_MULTIPLY);
    EXPECT_FALSE(IsExpanded(L"Project"));
    PressKey(VK_ADD);
    EXPECT_THAT(Children(L"Project", kLower), SizeIs(7));
    EXPECT_TRUE(std::ranges::is_sorted(Children(L"Project")));
}

TEST_F(SampleTrees, AnItemWithoutChildrenLosesItsButtonInBothTrees) {
    // Reverses the fixture's toggle, so that the item is found directly below the root.
    browser->ToggleMetaInfo();
    const std::wstring empty = L"Hybrid concept";
    // Measured once, before the click, in client coordinates of the lower tree. The same spot then
    // turns from button to indent when the upper tree finds no children to load.
    const POINT lower = kit::MapPoint(nullptr, Tree(kLower).Handle(), At(empty, kButton, kLower));
    EXPECT_EQ(Tree(kLower).HitTest(lower).part, kit::HitPart::Button);
    Click(At(empty, kButton));
    EXPECT_EQ(Tree(kLower).HitTest(lower).part, kit::HitPart::Indent);
}

TEST_F(SampleTrees, ContinueLoadsTheNextBlockByMouseOrKey) {
    const std::wstring group = L"Bench/Dyno 1/runs";
    // The group arrives in blocks of four: first 4 runs and the entry, then 8 and the entry, and
    // at last 3 more, which makes 11 with no entry left.
    browser->SetMaxData(4);
    browser.Expand(group);
    EXPECT_EQ(Children(group).back(), L"Continue...");
    Click(At(group + L"/Continue..."));
    EXPECT_THAT(Children(group, kLower), SizeIs(8 + 1));

    browser->Trees().SelectNode(browser.Reach(group + L"/Continue..."), kUpper);
    // Drops the events that selecting the entry may have caused, so that those of the key stand
    // alone. The key is reported, but the entry does not become a selected instance.
    host.Take();
    PressKey(VK_SPACE);
    EXPECT_THAT(host.Take({L"Key", L"Selected"}), ElementsAre(L"Key - 32 1"));
    EXPECT_THAT(Children(group), SizeIs(11));
    EXPECT_TRUE(std::ranges::is_sorted(Children(group)));
}

TEST_F(SampleTrees, AKeyInATreeWithoutACurrentItemReachesTheOwner) {
    ASSERT_EQ(Tree(kLower).Items().Caret(), kit::kNoItem);
    SetFocus(Tree(kLower).Handle());
    PressKey(VK_F2);
    // 113 is the code of F2, and 2 is the lower tree.
    EXPECT_THAT(host.Take({L"Key"}), ElementsAre(L"Key - 113 2"));
}

TEST_F(SampleTrees, WithoutSortingBlocksStandAsDelivered) {
    // Both settings must be in place before At reaches into the project, because that loads the
    // first block.
    browser->SetSortBehavior(false);
    browser->SetMaxData(2);
    Click(At(L"Project/Continue..."));
    EXPECT_THAT(Children(L"Project"), ElementsAre(L"Start-up behaviour", L"Full-load curve",
                                                  L"Endurance 500 h", testing::_, L"Continue..."));
}

TEST_F(SampleTrees, ClicksSelectAcrossBothTrees) {
    const std::vector<std::wstring> events = {L"Focus", L"Selected", L"Deselected"};
    Click(At(idle));
    EXPECT_THAT(host.Take(events), ElementsAre(L"Focus Idle 1", L"Selected Idle"));
    // The selection is common to both trees: a control click below adds to what a click above has
    // selected, and no deselection is reported.
    Click(At(restart, kLabel, kLower), {VK_CONTROL});
    EXPECT_THAT(host.Take(events), ElementsAre(L"Focus Warm restart 2", L"Selected Warm restart"));
    EXPECT_THAT(browser.Selected(), ElementsAre(L"Idle", L"Warm restart"));

    // The other tree and the twin below the bench still highlight the run that is toggled off.
    browser.Reach(L"Bench/Dyno 1/runs/Idle");
    Click(At(idle), {VK_CONTROL});
    EXPECT_THAT(browser.Selected(), ElementsAre(L"Warm restart"));

    // A group is not an instance, so clicking it clears the selection and leaves no item
    // highlighted either.
    Click(At(runs));
    EXPECT_THAT(browser.Selected(), IsEmpty());
    EXPECT_THAT(Tree().Items().SelectedItems(), IsEmpty());
    // The range starts at the group but counts just the two runs it has passed over.
    PressKey(VK_DOWN, {VK_SHIFT});
    PressKey(VK_DOWN, {VK_SHIFT});
    EXPECT_THAT(browser.Selected(), SizeIs(2));

    browser->SetMultipleSelection(false);
    // Without multiple selection the control click replaces Idle although it is made in the other
    // tree.
    Click(At(idle));
    Click(At(restart, kLabel, kLower), {VK_CONTROL});
    EXPECT_THAT(browser.Selected(), ElementsAre(L"Warm restart"));
}

// The owner hears of the focus before the selection follows it, and may allow one at a time by then.
TEST_F(SampleTrees, WhatWouldAddToTheSelectionSelectsAloneOnceTheOwnerAllowsOneAtATime) {
    const struct {
        const wchar_t* name;
        std::function<void()> act;
    } cases[] = {
        {L"control click", [&] { Click(At(restart), {VK_CONTROL}); }},
        {L"shift click", [&] { Click(At(restart), {VK_SHIFT}); }},
        {L"control shift click",
         [&] {
             Click(At(restart), {VK_CONTROL, VK_SHIFT});
         }},
        {L"shift down", [&] { PressKey(VK_DOWN, {VK_SHIFT}); }},
    };
    for (const auto& [name, act] : cases) {
        // The case before has switched this off from within its event.
        browser->SetMultipleSelection(true);
        Click(At(idle));
        host.onEvent = [&](const std::wstring& line) {
            if (line.starts_with(L"Focus")) browser->SetMultipleSelection(false);
        };
        act();
        // Must be removed before the next round, whose plain click on Idle reports a focus too.
        host.onEvent = nullptr;
        EXPECT_THAT(browser.Selected(), SizeIs(1)) << name;
        // The survivor has to be the item acted on, not the one selected before; a size of one
        // alone would not tell them apart.
        EXPECT_THAT(browser.Selected(), Not(ElementsAre(L"Idle"))) << name;
        // The highlighted items of the tree have to agree with the selection that the browser
        // reports.
        EXPECT_THAT(Tree().Items().SelectedItems(), SizeIs(1)) << name;
    }
}

TEST_F(SampleTrees, BoxesMarkWithoutSelectingAndShowInThreeStates) {
    const std::wstring channels = idle + L"/channels";
    // Looks at the lower tree, while the boxes of the channels are first clicked in the upper one,
    // so it also shows that marks reach both.
    const auto stateOf = [&](const std::wstring& path) {
        return Tree(kLower).LookOf(ToItem(browser.Reach(path))).stateImage;
    };
    Click(At(restart));
    Click(At(channels + L"/Torque", kBox));
    EXPECT_THAT(browser.Marked(), ElementsAre(L"Torque"));
    EXPECT_THAT(browser.Selected(), ElementsAre(L"Warm restart"));
    // 3 is the box of a group of which a part is marked; once every channel is marked it is 2.
    EXPECT_EQ(stateOf(channels), 3);

    browser->ShowTypeInfo(true);
    browser->ShowValueInfo(true);
    // From here to the screenshot the steps give the picture a selection, a focus and both extra
    // columns; nothing is asserted about them.
    Click(At(L"Bench/Dyno 1/runs/Idle", kLabel, kLower));
    Click(At(L"Bench/Dyno 1/runs/Idle/channels/Torque", kLabel, kLower));
    Click(At(idle), {VK_CONTROL});
    PressKey(VK_DOWN, {VK_CONTROL});
    SaveScreenshot(frame.Handle(), L"trees");

    // A click on the box of a partly marked group marks the rest instead of unmarking Torque.
    Click(At(channels, kBox));
    EXPECT_EQ(browser.Marked().size(), Children(channels).size());
    EXPECT_EQ(stateOf(channels), 2);
    // Makes the group the current item, so that the space key acts on it and unmarks its channels
    // again.
    Click(At(channels));
    host.Take();
    PressKey(VK_SPACE);
    EXPECT_THAT(browser.Marked(), IsEmpty());
    EXPECT_THAT(host.Take({L"Key"}), ElementsAre(L"Key - 32 1"));

    // The switch limits marks as well as the selection, so marking Fuel flow in the lower tree
    // takes the mark from Torque.
    browser->SetMultipleSelection(false);
    Click(At(channels + L"/Torque", kBox));
    Click(At(channels + L"/Fuel flow", kBox, kLower));
    EXPECT_THAT(browser.Marked(), ElementsAre(L"Fuel flow"));
}

TEST_F(SampleTrees, ABoxOrSpaceWithinTheSelectionMarksAllOfIt) {
    // Makes runs markable, so that marks and selection concern the same items here.
    browser->SetMarkType(L"Run");
    Click(At(idle));
    Click(At(restart), {VK_CONTROL});
    Click(At(idle, kBox));
    EXPECT_THAT(browser.Marked(), ElementsAre(L"Idle", L"Warm restart"));
    PressKey(VK_SPACE);
    EXPECT_THAT(browser.Marked(), IsEmpty());

    // Moves the current item without touching the selection, which stays at two. The space key
    // then adds that item and marks all three.
    PressKey(VK_UP, {VK_CONTROL});
    EXPECT_THAT(browser.Selected(), SizeIs(2));
    PressKey(VK_SPACE);
    EXPECT_THAT(browser.Selected(), SizeIs(3));
    EXPECT_THAT(browser.Marked(), SizeIs(3));
}

TEST_F(SampleTrees, TheOwnerCanVetoADoubleClickOnAnInstance) {
    host.openBranch = false;
    DoubleClick(At(idle));
    EXPECT_THAT(host.Take({L"DoubleClick"}), ElementsAre(L"DoubleClick Idle"));
    EXPECT_FALSE(IsExpanded(idle));
    // Bench is not an instance, so the owner is not asked and its refusal, still set, has no
    // effect.
    DoubleClick(At(L"Bench"));
    EXPECT_THAT(host.Take({L"DoubleClick"}), IsEmpty());
    EXPECT_TRUE(IsExpanded(L"Bench"));
    host.openBranch = true;
    DoubleClick(At(idle));
    EXPECT_TRUE(IsExpanded(idle));
}

TEST_F(SampleTrees, ColumnsFillTheWidthAndControlResizesThemInBothTrees) {
    browser->ShowValueInfo(true);
    browser->ShowTypeInfo(true);
    // The part of the window's width that the three columns leave free; zero means that they fill
    // it exactly, a negative number that they run over.
    const auto slack = [&] {
        const std::vector<int> widths = Tree().ColumnWidths();
        return Tree().ClientRect().right - widths[0] - widths[1] - widths[2];
    };
    const auto scrollBars = [&] {
        return GetWindowLongW(Tree().Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL);
    };
    // Two open groups give more rows than the window can show, which brings the vertical bar. The
    // columns must make room for it, or a horizontal bar would follow.
    browser.Expand(L"Bench/Dyno 1/runs");
    browser.Expand(runs);
    EXPECT_EQ(scrollBars(), WS_VSCROLL);
    EXPECT_EQ(slack(), 0);
    frame.Resize(600, 700);
    EXPECT_EQ(scrollBars(), WS_VSCROLL);
    // Closing the root removes the vertical bar, and the columns have to grow into the width it
    // took.
    Tree().Toggle(ToItem(browser.Reach(L"")));
    EXPECT_EQ(scrollBars(), 0);
    EXPECT_EQ(slack(), 0);

    const auto dragDivider = [&](Modifiers modifiers) {
        // The divider is looked up for every drag, so the second one grabs it where the first has
        // left it, 20 pixels further left.
        const POINT divider = ScreenPoint(Tree().Handle(), {Tree().ColumnWidths()[0], 8});
        Drag(divider, {divider.x - 20, divider.y}, modifiers);
    };
    // Without Control just the dragged tree changes. The drag with Control must bring the other
    // tree to the same widths, including the difference left by this one.
    dragDivider({});
    EXPECT_THAT(Tree(kLower).ColumnWidths(), Not(Tree().ColumnWidths()));
    dragDivider({VK_CONTROL});
    EXPECT_EQ(Tree(kLower).ColumnWidths(), Tree().ColumnWidths());
}

}  // namespace
}  // namespace gorq::test
