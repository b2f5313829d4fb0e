/*
 * Checks what a refresh keeps, renames, drops and reports after the store or a filter has changed
 * beneath an open browser. The usual course is to open branches, mark and select by path, rewrite
 * the store file or set a filter, call RefreshNode, and compare rows, lists and owner events.
 * NodeId::None refreshes the whole browser, another id just that branch. In the expected rows,
 * leading spaces give the depth, [x] a mark and * a selection. Ids taken before a refresh are used
 * again after it, which proves that a node kept its identity.
 */
#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

// "Idle" has become "Zero load", "Full load" is gone, and there is a new run "Hot".
const std::string kChangedStore = LabStoreJson(R"(
    "Project": [{"id": 1, "name": "Start-up", "runs": ["Run:7", "Run:11"]},
                {"id": 2, "name": "Endurance", "runs": ["Run:10"]}],
    "Run": [{"id": 7, "name": "Zero load", "project": "Project:1"}, {"id": 11, "name": "Hot", "project": "Project:1"},
            {"id": 10, "name": "Night", "project": "Project:2"}])");

// Idle and Full load are both marked and selected, but only Idle, as Run:7, is still in the
// changed store. It must keep its id, mark and selection under the new name Zero load. The changed
// store has no ColdRun either, so Frost leaves the tree and the search list as well.
TEST(Refresh, KeepsWhatIsStillThereAndDropsWhatHasVanishedEvenIfMarked) {
    for (const auto& browseOptions : {std::vector<std::string>{}, kWithMetaNodes}) {
        CheckedBrowser browser({.browseOptions = browseOptions});
        browser.Search(L"ColdRun");
        browser.Mark(L"Start-up/Idle");
        browser.Mark(L"Start-up/Full load");
        browser.Select({L"Start-up/Idle", L"Start-up/Full load"});
        const NodeId idle = browser.Reach(L"Start-up/Idle");
        browser->Trees().SelectNode(idle, Component::LowerTree);

        browser.Store().File().Write(kChangedStore);
        EXPECT_EQ(browser->RefreshNode(NodeId::None), Result::Ok);
        EXPECT_EQ(browser.Rows(), (Texts{L"Endurance", L"Start-up", L" Hot", L" Zero load [x] *"}));
        EXPECT_EQ(browser->Trees().GetSelectedNodeData(Component::LowerTree), idle);
        EXPECT_EQ(browser.ListNodes(Component::AttributeList), std::vector{idle});
        EXPECT_EQ(browser.ListLabels(Component::SearchList), Texts{});
    }
}

// The trees share their items, but each keeps its own expansion.
TEST(Refresh, KeepsWhatEachTreeHadExpanded) {
    CheckedBrowser browser;
    // Different branches are opened on purpose: if the expansion were shared, Night would also
    // turn up in the upper tree, and Hot and Zero load in the lower.
    browser.Expand(L"Start-up", Component::UpperTree);
    browser.Expand(L"Endurance", Component::LowerTree);

    browser.Store().File().Write(kChangedStore);
    browser->RefreshNode(NodeId::None);
    EXPECT_EQ(browser.Rows(Component::UpperTree), (Texts{L"Endurance", L"Start-up", L" Hot", L" Zero load"}));
    EXPECT_EQ(browser.Rows(Component::LowerTree), (Texts{L"Endurance", L" Night", L"Start-up"}));
}

// A refresh keeps the items of the nodes that stay, but the trees must look as if every item were inserted
// anew: in order, with the current item reported again or, where it has vanished, none.
TEST(Refresh, ShowsTheTreesAsIfEveryItemWereInsertedAnew) {
    CheckedBrowser browser;
    const NodeId startUp = browser.Expand(L"Start-up");
    browser.Expand(L"Start-up", Component::LowerTree);
    // The upper tree's current item is a run that vanishes, the lower tree's a project that stays,
    // so one refresh covers both outcomes.
    browser->Trees().SelectNode(browser.Reach(L"Start-up/Full load"), Component::UpperTree);
    browser->Trees().SelectNode(startUp, Component::LowerTree);
    // Drops the events recorded so far, so that the Focus events compared at the end stem from the
    // refresh.
    browser.Owner().Take();

    // "Frost" has become "Warm", "Full load" is gone, and there is a new run "Hot".
    browser.Store().File().Write(LabStoreJson(R"(
        "Project": [{"id": 1, "name": "Start-up", "runs": ["Run:7", "Run:11", "ColdRun:9"]}],
        "Run": [{"id": 7, "name": "Idle", "project": "Project:1"}, {"id": 11, "name": "Hot", "project": "Project:1"}],
        "ColdRun": [{"id": 9, "name": "Warm", "project": "Project:1"}])"));
    browser->RefreshNode(NodeId::None);
    for (const Component tree : kTrees)
        EXPECT_EQ(browser.Rows(tree), (Texts{L"Start-up", L" Hot", L" Idle", L" Warm"}));
    EXPECT_EQ(browser->Trees().GetSelectedNodeData(Component::UpperTree), NodeId::None);
    EXPECT_EQ(browser->Trees().GetSelectedNodeData(Component::LowerTree), startUp);
    // The number closing a Focus event tells the tree, 1 for the upper and 2 for the lower. The
    // upper tree is left without a current item and reports nothing.
    EXPECT_EQ(browser.Owner().Take({L"Focus"}), Texts{L"Focus Start-up 2"});
}

TEST(Refresh, ShowsTheValuesThatTheStoreNowHas) {
    CheckedBrowser browser(ConfigurationOptions{.globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"}},
                           SmallStoreJson());
    browser->ToggleMetaInfo();
    // The id is looked up before the store changes and read again afterwards, so the refresh has
    // to bring the new value to this very node, not to a successor with another id.
    const NodeId speed = browser.Reach(L"Run/Idle/speed");
    browser.Store().File().Write(Replaced(SmallStoreJson(), R"("speed": 800)", R"("speed": 900)"));
    browser->RefreshNode(NodeId::None);
    EXPECT_EQ(browser->Trees().TextOf(speed, CInstTree::kValueColumn), L"900");
}

// Run:7 passes from Project:1, whose branch is shut, to Project:2, whose branch is open. Its
// highlight must appear at the new place, and the selection must still count it once.
TEST(Refresh, ShowsASelectedInstanceThatMovedFromAShutBranchToAnOpenOne) {
    CheckedBrowser browser;
    browser.Select({L"Start-up/Idle"});
    browser.Collapse(L"Start-up");
    browser.Expand(L"Endurance");

    browser.Store().File().Write(LabStoreJson(R"(
        "Project": [{"id": 1, "name": "Start-up", "runs": ["Run:8"]},
                    {"id": 2, "name": "Endurance", "runs": ["Run:7", "Run:10"]}],
        "Run": [{"id": 7, "name": "Idle", "project": "Project:2"},
                {"id": 8, "name": "Full load", "project": "Project:1"},
                {"id": 10, "name": "Night", "project": "Project:2"}])"));
    browser->RefreshNode(NodeId::None);
    EXPECT_EQ(browser.Rows(), (Texts{L"Endurance", L" Idle *", L" Night", L"Start-up"}));
    EXPECT_EQ(browser.Selected(), Texts{L"Idle"});
}

// P3, which is open, loses its parent P2 and returns below P1, where it gets a new item, and is read again,
// which gives it a new child. That must stand under the new item, whether it stands in for a hidden group or
// not.
TEST(Refresh, ShowsTheNewChildrenOfAnOpenInstanceThatMovedToAnotherParent) {
    for (const auto& browseOptions : {std::vector<std::string>{}, kWithMetaNodes}) {
        CheckedBrowser browser(PartsConfigurationJson(browseOptions), PartsStoreJson({{4}, {3}, {4}, {}}));
        browser.Expand(L"P1");
        browser.Expand(L"P2/P3");

        // The lists say what P1, P2 and so on use. Before, P1 used P4, P2 used P3 and P3 used P4;
        // now P1 uses P4 and P3, and P3 uses P5. P2 gets an empty list so that its entry reads
        // exactly like the text that is cut out here.
        browser.Store().File().Write(Replaced(PartsStoreJson({{4, 3}, {}, {5}, {}, {}}),
                                              R"({"id": 2, "name": "P2", "uses": []}, )", ""));
        browser->RefreshNode(NodeId::None);
        browser.Expand(L"P1/P3");
        EXPECT_EQ(browser.Rows(), (Texts{L"P1", L" P3", L"  P5", L" P4", L"P3", L"P4", L"P5"}));
    }
}

// The mark is set through the search hit, without opening a branch. The refresh does not search
// anew: Idle is renamed and Full load dropped from the hits, but the new run Hot does not join
// them.
TEST(Refresh, RenamesTheRowsOfInstancesThatNoTreeShows) {
    CheckedBrowser browser;
    browser.Search(L"Run");
    browser.Model().SetMarkState(browser.Hit(L"Idle"), MarkState::Marked);

    browser.Store().File().Write(kChangedStore);
    browser->RefreshNode(NodeId::None);
    EXPECT_EQ(browser.ListLabels(Component::SearchList), (Texts{L"Zero load", L"Night"}));
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), Texts{L"Zero load"});
}

// Start-up is not read, so Idle keeps its old name there and Hot is missing, yet Full load and
// Frost go from it because the store no longer has them.
TEST(Refresh, OfOneBranchReadsOnlyThatButLeavesNoVanishedInstanceAnywhere) {
    CheckedBrowser browser;
    browser.Expand(L"Start-up");
    const NodeId gone = browser.Reach(L"Start-up/Frost");
    const NodeId branch = browser.Expand(L"Endurance");
    browser.Owner().Take();

    browser.Store().File().Write(kChangedStore);
    browser->RefreshNode(branch);
    EXPECT_EQ(browser.Owner().Take({L"Read"}), Texts{L"Read Endurance runs 1 100"});
    EXPECT_EQ(browser.Rows(), (Texts{L"Endurance", L" Night", L"Start-up", L" Idle"}));
    // Frost stood outside the refreshed branch, but its id has to be invalid all the same.
    EXPECT_EQ(browser->RefreshNode(gone), Result::NodeNotInBrowser);
}

// With blocks of two, Start-up first shows two of its three runs, and Frost comes with the next
// block. After the refresh neither Night, in a shut branch, nor Frost, in a block not loaded yet,
// has a row, but the selection and the mark must outlast that.
TEST(Refresh, KeepsMarksAndSelectionOfShutBranchesAndLaterBlocks) {
    CheckedBrowser browser({.maxData = 2});
    browser.Select({L"Endurance/Night"});
    browser.Collapse(L"Endurance");
    browser.Model().LoadMore(browser.Reach(L"Start-up/Continue..."));
    browser.Mark(L"Start-up/Frost");
    const std::vector<NodeId> rows = browser.ListNodes(Component::AttributeList);

    browser->RefreshNode(NodeId::None);
    EXPECT_TRUE(browser.Node(L"Endurance").children.empty());
    // Selecting Idle does not replace Night, because Night has no row whose highlight could have
    // been taken off.
    browser.Select({L"Start-up/Idle"});
    EXPECT_EQ(browser.Selected(), (Texts{L"Night", L"Idle"}));
    EXPECT_EQ(browser.Marked(), Texts{L"Frost"});

    // Once their rows are loaded again, both instances must come back under the ids that the
    // attribute list had before the refresh.
    browser.Model().LoadMore(browser.Reach(L"Start-up/Continue..."));
    EXPECT_EQ((std::vector{browser.Reach(L"Endurance/Night"), browser.Reach(L"Start-up/Frost")}), rows);
}

// The filter lets only Full load pass. A plain refresh hides Idle but leaves its mark, whereas one
// with KeepNodes::No takes away both its mark and its selection.
TEST(Refresh, OnlyTheOneAfterAFilterSwitchUnmarksWhatIsHidden) {
    CheckedBrowser browser({.levels = {"Run"}});
    browser.Mark(L"Idle");
    browser.Mark(L"Full load");
    browser.Select({L"Idle"});
    browser.Search(L"ColdRun");
    // Frost is a ColdRun, which the filter on Run does not concern, so its mark must survive both
    // refreshes.
    browser.Model().SetMarkState(browser.Hit(L"Frost"), MarkState::Marked);
    browser.FilterRuns(1000);

    browser->RefreshNode(NodeId::None);
    EXPECT_EQ(browser.Rows(), Texts{L"Full load [x]"});
    EXPECT_EQ(browser.Marked(), (Texts{L"Idle", L"Full load", L"Frost"}));
    browser.Model().RefreshNode(NodeId::None, KeepNodes::No);
    EXPECT_EQ(browser.Marked(), (Texts{L"Full load", L"Frost"}));
    EXPECT_EQ(browser.Selected(), Texts{});
}

// A refresh that changes the selection tells the owner once, after the focus has moved, as a click would.
TEST(Refresh, TellsTheOwnerWhenItChangesTheSelection) {
    // Full load is lost in the first case, merely without a project in the second, and the one
    // that passes the filter in the third. Only a real loss from the selection brings a Deselected
    // event, which then names no instance.
    const struct {
        const char* change;
        std::string store;
        int fasterThan;  // Lets only these runs pass, or all for 0.
        KeepNodes keep;
        Texts selected;
        Texts events;
    } cases[] = {
        {"vanished",
         SmallStoreWithoutFullLoad(),
         0,
         KeepNodes::Yes,
         {L"Idle"},
         {L"Focus Start-up 2", L"Deselected -"}},
        {"shown nowhere",
         SmallStoreWithFullLoadInNoProject(),
         0,
         KeepNodes::Yes,
         {L"Idle", L"Full load"},
         {L"Focus Start-up 2"}},
        {"filtered",
         SmallStoreJson(),
         1000,
         KeepNodes::No,
         {L"Full load"},
         {L"Focus Start-up 2", L"Deselected -"}},
    };
    for (const auto& [change, store, fasterThan, keep, selected, events] : cases) {
        CheckedBrowser browser;
        browser.Select({L"Start-up/Idle", L"Start-up/Full load"});
        // Gives the lower tree a current item that stays in all three cases, so that there is a
        // Focus event to compare the order with.
        browser->Trees().SelectNode(browser.Reach(L"Start-up"), Component::LowerTree);
        browser.Owner().Take();

        browser.Store().File().Write(store);
        if (fasterThan != 0) browser.FilterRuns(fasterThan);
        browser.Model().RefreshNode(NodeId::None, keep);
        EXPECT_EQ(browser.Selected(), selected) << change;
        EXPECT_EQ(browser.Owner().Take({L"Focus", L"Selected", L"Deselected"}), events) << change;
    }
}

// While the filter is on, the only row is a marked one. Idle and Night return when it is removed,
// and they must not take over a mark from having a fully marked list around them.
TEST(Refresh, AFilterThatComesAndGoesMarksNothing) {
    CheckedBrowser browser({.levels = {"Run"}, .browseOptions = kWithMetaNodes});
    browser.Mark(L"Full load");
    browser.FilterRuns(1000);
    browser.Model().RefreshNode(NodeId::None, KeepNodes::No);
    ASSERT_EQ(browser.Rows(), Texts{L"Full load [x]"});

    browser.Store().Entity(L"Run").RemoveFilter();
    browser.Model().RefreshNode(NodeId::None, KeepNodes::No);
    EXPECT_EQ(browser.Rows(), (Texts{L"Full load [x]", L"Idle", L"Night"}));
}

}  // namespace
}  // namespace gorq::test
