/*
 * Checks how the selection changes through tree highlights, the select type and the one-at-a-time
 * mode, and what the owner and the attribute list learn of it. Select stands for the highlight a
 * user leaves in the tree: instances with a row that is not named are dropped, while those without
 * a row stay. The tests then compare the selected names, which keep the order in which they were
 * added, with the events recorded by the owner. Taking the events empties the record, so a test
 * does that just before the step it is about.
 */
#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

const Texts kSelectionEvents{L"Selected", L"Deselected"};

// One call makes at most one event, and an addition outranks a removal. Four calls therefore give
// three events: the first reports Frost, the last one added; the second changes nothing; the third
// adds Night and drops Idle but reports only Night; the fourth drops Frost and Night and reports
// Night.
TEST(Selection, TellsTheOwnerOfTheLastInstanceAddedOrElseRemoved) {
    CheckedBrowser browser;
    browser.Select({L"Start-up/Idle", L"Start-up", L"Start-up/Frost"});
    // The same two runs in another order are no change, so the selection stays Idle, Frost.
    browser.Select({L"Start-up/Frost", L"Start-up/Idle"});
    EXPECT_EQ(browser.Selected(), (Texts{L"Idle", L"Frost"}));
    browser.Select({L"Endurance/Night", L"Start-up/Frost"});
    EXPECT_EQ(browser.Selected(), (Texts{L"Frost", L"Night"}));
    // Empty is a project, which cannot be selected here, so this call only removes.
    browser.Select({L"Empty"});
    EXPECT_EQ(browser.Owner().Take(kSelectionEvents),
              (Texts{L"Selected Frost", L"Selected Night", L"Deselected Night"}));
}

TEST(Selection, HoldsAnInstanceOnceAndCanDropItThoughItsTwinIsHighlighted) {
    CheckedBrowser browser(PartsConfigurationJson(), PartsStoreJson({{2}, {}}));
    browser.Select({L"P2"});
    browser.Expand(L"P1");
    EXPECT_EQ(browser.Rows(), (Texts{L"P1", L" P2 *", L"P2 *"}));
    // P2 is named by two rows but held once, and ahead of P1, since it was selected before.
    browser.Select({L"P1", L"P1/P2", L"P2"});
    EXPECT_EQ(browser.Selected(), (Texts{L"P2", L"P1"}));

    // The last argument is the row whose highlight was taken off. The other row of P2 is still
    // among the highlighted ones, and without that argument it would keep P2 selected.
    browser.Model().SetSelection(std::array{browser.Reach(L"P1"), browser.Reach(L"P1/P2")},
                                 browser.Reach(L"P2"));
    EXPECT_EQ(browser.Rows(), (Texts{L"P1 *", L" P2", L"P2"}));
}

TEST(Selection, DeselectingByHandIsSilent) {
    CheckedBrowser browser;
    BrowserModel& model = browser.Model();
    browser.Select({L"Start-up/Idle"});
    browser.Owner().Take();
    // One instance is selected, so position 1 is past the end and yields NodeId::None. The last
    // DeselectNode below gets the same value from the emptied selection, hence NodeNotInBrowser
    // and not NodeNotSelected.
    EXPECT_EQ(model.GetSelectedNode(1), NodeId::None);
    EXPECT_EQ(model.DeselectNode(browser.Reach(L"Start-up/Frost")), Result::NodeNotSelected);
    EXPECT_EQ(model.DeselectNode(model.GetSelectedNode(0)), Result::Ok);
    EXPECT_EQ(model.DeselectNode(model.GetSelectedNode(0)), Result::NodeNotInBrowser);
    EXPECT_EQ(browser.Owner().Take(), Texts{});
}

TEST(Selection, TheAttributeListShowsMarkedInstancesOnRequest) {
    CheckedBrowser browser;
    browser.Mark(L"Start-up/Idle");
    browser.Mark(L"Start-up/Frost");
    browser.Select({L"Start-up/Frost", L"Endurance/Night"});
    browser.Model().SetListMarked(false);
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), (Texts{L"Frost", L"Night"}));
    browser.Model().SetListMarked(true);
    browser.Select({});
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), (Texts{L"Frost", L"Idle"}));
}

// The type narrows the selection, the attribute list and the search hits. The mark on Full load
// remains, although its row leaves the attribute list.
TEST(Selection, ANewSelectTypeKeepsOnlyWhatItAllows) {
    CheckedBrowser browser;
    browser.Mark(L"Start-up/Full load");
    browser.Select({L"Start-up/Idle", L"Start-up/Frost"});
    browser.Search(L"Run");
    browser->SetSelectType(L"ColdRun");
    EXPECT_EQ(browser.Selected(), Texts{L"Frost"});
    EXPECT_EQ(browser.Marked(), Texts{L"Full load"});
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), Texts{L"Frost"});
    EXPECT_EQ(browser.ListLabels(Component::SearchList), Texts{});
}

TEST(Selection, OneAtATimeKeepsTheLastInstanceAndTakesTheBoxesOffTheGroups) {
    CheckedBrowser browser({.browseOptions = kWithMetaNodes});
    browser->ToggleMetaInfo();
    const std::wstring runs = L"Project/Start-up/runs";
    browser.Select({runs + L"/Idle", L"Project/Endurance/runs/Night"});
    browser.Owner().Take();

    browser->SetMultipleSelection(false);
    EXPECT_EQ(browser.Selected(), Texts{L"Night"});
    EXPECT_EQ(browser.Owner().Take(kSelectionEvents), Texts{L"Deselected Idle"});
    EXPECT_EQ(browser.Node(runs).markState, MarkState::None);
    // Without a box the group cannot be marked, so the three runs below it stay unmarked. Back in
    // multiple selection the same call marks all three.
    browser.Mark(runs);
    EXPECT_EQ(browser.Marked(), Texts{});

    browser->SetMultipleSelection(true);
    EXPECT_EQ(browser.Node(runs).markState, MarkState::Unmarked);
    browser.Mark(runs);
    EXPECT_EQ(browser.Marked().size(), 3U);
    EXPECT_EQ(browser.Selected(), Texts{L"Night"});
}

// Night keeps its selection while no tree shows it, since the user cannot take the highlight off; but one at
// a time, the instance selected next replaces it all the same.
TEST(Selection, OneAtATimeTheNextInstanceReplacesOneThatNoTreeShows) {
    CheckedBrowser browser;
    browser->SetMultipleSelection(false);
    browser.Select({L"Endurance/Night"});
    browser.Collapse(L"Endurance");
    browser->RefreshNode(NodeId::None);
    // The test means something only if the refresh really has removed Night's row from the shut
    // branch.
    ASSERT_TRUE(browser.Node(L"Endurance").children.empty());
    EXPECT_EQ(browser.Selected(), Texts{L"Night"});
    browser.Owner().Take();

    browser.Select({L"Start-up/Idle"});
    EXPECT_EQ(browser.Selected(), Texts{L"Idle"});
    EXPECT_EQ(browser.Owner().Take(kSelectionEvents), Texts{L"Selected Idle"});
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), Texts{L"Idle"});
}

// A left button, or no button at all, lets the property list follow, and left wins over right when
// both are down. Right or middle alone does not, nor does a click in the attribute list.
TEST(Focus, ThePropertyListFollowsInTheTreesUnlessAMenuIsAskedFor) {
    const struct {
        DWORD keyState;
        Component component;
        bool follows;
    } cases[] = {
        {0, Component::UpperTree, true},
        {MK_LBUTTON | MK_RBUTTON, Component::LowerTree, true},
        {MK_RBUTTON, Component::UpperTree, false},
        {MK_MBUTTON, Component::UpperTree, false},
        {MK_LBUTTON, Component::AttributeList, false},
    };
    CheckedBrowser browser;
    const auto isBound = [&] { return browser->Lists().Pane().PropertyList().GetElement() != nullptr; };
    const NodeId idle = browser.Reach(L"Start-up/Idle");
    for (const auto& [keyState, component, follows] : cases) {
        // Focusing the root unbinds the property list, so a binding left by the previous case
        // cannot pass for one made by this case.
        browser.Model().NotifySelection(browser.Reach(L""), 0, Component::UpperTree);
        EXPECT_EQ(browser.Owner().Take().back(), L"Focus - 1");
        browser.Model().NotifySelection(idle, keyState, component);
        EXPECT_EQ(isBound(), follows) << keyState;
        EXPECT_EQ(browser.Model().GetFocusedNode(), idle);
    }
}

}  // namespace
}  // namespace gorq::test
