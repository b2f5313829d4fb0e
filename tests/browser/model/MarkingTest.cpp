/*
 * Marks nodes in browsers and checks how the marks spread and what the owner hears of it. A mark
 * goes down to the loaded children, up to the parents, which become marked or partly marked, and
 * across to the twins, the other nodes that show the same instance. Groups take part only while
 * they have boxes, which depends on the multiple selection mode. Several stores are made of parts
 * that use one another, so that one instance stands in many places or even below itself.
 */
#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

// Passed to Take to get just the lines about marks, without the reads that loading a path leaves
// in the log.
const Texts kMarkEvents{L"Marked", L"Unmarked"};

TEST(Marking, RollsUpAndIsPassedDown) {
    CheckedBrowser browser({.browseOptions = kWithMetaNodes});
    browser->ToggleMetaInfo();
    const BrowserNode& group = browser.Node(L"Project/Start-up/runs");
    browser.Mark(L"Project/Start-up/runs/Frost");
    EXPECT_EQ(group.markState, MarkState::Partly);

    browser.Mark(L"Project/Start-up/runs");
    // Frost comes first because it was marked on its own before. The other two follow in an order
    // that is not that of the rows, where Full load stands above Idle.
    const Texts inOrderOfMarking{L"Frost", L"Idle", L"Full load"};
    EXPECT_EQ(browser.Marked(), inOrderOfMarking);
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), inOrderOfMarking);
    // Frost is announced once, for its own mark. Marking the group afterwards does not report it
    // again.
    EXPECT_EQ(browser.Owner().Take(kMarkEvents),
              (Texts{L"Marked Frost", L"Marked Idle", L"Marked Full load"}));

    browser.Unmark(L"Project/Start-up/runs");
    EXPECT_EQ(browser.Owner().Take(kMarkEvents),
              (Texts{L"Unmarked Frost", L"Unmarked Idle", L"Unmarked Full load"}));
}

TEST(Marking, ChildrenThatAreNotLoadedCountOnlyIfTheParentWasMarked) {
    CheckedBrowser browser({.levels = {"Run"}, .browseOptions = kWithMetaNodes, .maxData = 2});
    browser->ToggleMetaInfo();
    browser.Mark(L"Run/Idle");
    browser.Mark(L"Run/Full load");
    // Both loaded runs are marked, but a "Continue..." node remains, so the group can't claim to
    // be fully marked. Once the group itself has been marked, the run that is loaded later, Night,
    // takes over the mark.
    EXPECT_EQ(browser.Node(L"Run").markState, MarkState::Partly);

    browser.Mark(L"Run");
    browser.Model().LoadMore(browser.Reach(L"Run/Continue..."));
    EXPECT_EQ(browser.Rows(), (Texts{L"Run [x]", L" Full load [x]", L" Idle [x]", L" Night [x]"}));
}

TEST(Marking, TwinsAgreeAndCountOnceWhicheverOfThemGoes) {
    CheckedBrowser browser(PartsConfigurationJson(), PartsStoreJson({{2, 3}, {}, {}}));
    browser.Mark(L"P2");
    browser.Expand(L"P1");
    // P2 was marked at the top level and shows the mark below P1 as well. P1 is marked partly,
    // [/], because P3 is still unmarked.
    EXPECT_EQ(browser.Rows(), (Texts{L"P1 [/]", L" P2 [x]", L" P3", L"P2 [x]", L"P3"}));
    browser.Mark(L"P1/P3");
    // With P3 all children of P1 are marked, so P1 joins them, as the last one. An instance is
    // listed once, however many nodes show it.
    EXPECT_EQ(browser.Marked(), (Texts{L"P2", L"P3", L"P1"}));

    browser.Collapse(L"P1");
    browser.Model().RefreshNode(NodeId::None, KeepNodes::No);
    EXPECT_EQ(browser.Marked(), (Texts{L"P2", L"P3", L"P1"}));
    // The nodes below the collapsed P1 were dropped, which leaves the root and three parts. The
    // marks of P2 and P3 live on in their twins at the top level.
    EXPECT_EQ(browser.Model().CountNodes(), 4U);
}

TEST(Marking, OpeningAMarkedInstanceMarksItsGroupsAndDoesNotUnmarkIt) {
    CheckedBrowser browser(PartsConfigurationJson(kWithMetaNodes), PartsStoreJson({{2}, {}}));
    browser->ToggleMetaInfo();
    browser.Mark(L"Part/P1");
    // The group and P2 are loaded only after P1 was marked. They must take over its mark: if they
    // came in unmarked and were rolled up, P1 would lose its own.
    browser.Expand(L"Part/P1/uses");
    EXPECT_EQ(browser.Rows(), (Texts{L"Part [x]", L" P1 [x]", L"  uses [x]", L"   P2 [x]", L" P2 [x]"}));
}

TEST(Marking, GoesPastChildrenThatCannotBeMarkedAndLeavesSiblingGroupsAlone) {
    // Below each part come "id" and "name", then "spares" and "uses".
    const std::string store =
        Replaced(PartsStoreJson({{2}, {}}), R"({"name": "uses",)",
                 R"({"name": "spares", "type": "ref", "targets": ["Part"]}, {"name": "uses",)");
    CheckedBrowser browser(PartsConfigurationJson({"SHOW_ALL_ATTRIBUTES_RECURSIVE"}), store);
    browser->ToggleMetaInfo();
    browser.Expand(L"P1/uses");
    // Both groups hang below P1. If the mark of "spares" went up to P1 and down again, "uses"
    // would be marked too.
    browser.Mark(L"P1/spares");
    EXPECT_EQ(browser.Node(L"P1/uses").markState, MarkState::Unmarked);
    browser.Mark(L"P1");
    // On its way down from P1 the mark passes "id" and "name", which have no box, and still
    // reaches P2 below "uses".
    EXPECT_EQ(browser.Marked(), (Texts{L"P1", L"P2"}));
}

TEST(Marking, AnItemHasItsBoxEvenIfTheInstanceWasFirstAHitWithoutOne) {
    CheckedBrowser browser(
        {.selectType = "Channel", .markType = "Channel", .globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"}});
    // The search has to come first, so that the instance is known as a hit before the tree shows
    // it. Being markable belongs to the node and not to the instance: the hit stays without a box
    // while the tree item has one.
    browser.Search(L"Channel");
    browser.Expand(L"");
    browser->ToggleMetaInfo();
    ASSERT_FALSE(browser.Model().FindNode(browser.Hit(L"Speed"))->markable);
    EXPECT_TRUE(browser.Node(L"Run/Idle/channels/Speed").markable);
}

TEST(Marking, EndsInACycleOfReferences) {
    CheckedBrowser browser(PartsConfigurationJson(), PartsStoreJson({{2}, {3}, {1}}));
    browser.Expand(L"P1/P2/P3/P1");
    // The mark runs from P2 to P3 to P1 and arrives at P2 again, where it must stop. Unmarking P3
    // goes round the same cycle and leaves nothing marked.
    browser.Mark(L"P2");
    EXPECT_EQ(browser.Marked(), (Texts{L"P2", L"P3", L"P1"}));
    browser.Unmark(L"P3");
    EXPECT_EQ(browser.Marked(), Texts{});
}

TEST(Marking, InSingleMarkModeAMarkReplacesTheLastOne) {
    CheckedBrowser browser;
    browser->SetMultipleSelection(false);
    browser.Mark(L"Start-up/Idle");
    browser.Mark(L"Start-up/Idle");
    browser.Unmark(L"Start-up/Frost");
    browser.Mark(L"Endurance/Night");
    EXPECT_EQ(browser.Marked(), Texts{L"Night"});
    // Marking Idle twice is reported once, and unmarking Frost, which had no mark, not at all. The
    // new mark is announced before the one that it replaces is taken back.
    EXPECT_EQ(browser.Owner().Take(kMarkEvents), (Texts{L"Marked Idle", L"Marked Night", L"Unmarked Idle"}));
}

TEST(Marking, GroupsThatLoseTheirBoxesLeaveNoPartlyMarkAndRegainItFromAMarkedParent) {
    CheckedBrowser browser(PartsConfigurationJson(kWithMetaNodes), PartsStoreJson({{2, 3}, {}, {}}));
    browser->ToggleMetaInfo();
    browser.Mark(L"Part/P1/uses/P2");
    EXPECT_EQ(browser.Node(L"Part/P1").markState, MarkState::Partly);

    browser->SetMultipleSelection(false);
    // P1 was marked partly only through its group. Without a box the group passes nothing up, so
    // the partial mark has to go.
    EXPECT_EQ(browser.Node(L"Part/P1").markState, MarkState::Unmarked);
    browser.Mark(L"Part/P1");
    // P2 was marked before the mode changed and keeps its mark beside the new one.
    EXPECT_EQ(browser.Marked(), (Texts{L"P2", L"P1"}));
    browser.Owner().Take();

    browser->SetMultipleSelection(true);
    // The group has a box again, takes the mark from P1 and hands it on to P3, the only child that
    // was still unmarked.
    EXPECT_EQ(browser.Marked(), (Texts{L"P2", L"P1", L"P3"}));
    EXPECT_EQ(browser.Owner().Take(kMarkEvents), Texts{L"Marked P3"});
}

// Twins of a marked instance show its group with more or fewer of its children loaded. Once groups have
// boxes, the group takes the mark down to the children of both, and the instance keeps it.
TEST(Marking, AnInstanceKeepsItsMarkWhenTheGroupsOfItsTwinsGainBoxes) {
    for (const wchar_t* twinWithMore : {L"Part/P2/uses", L"Part/P1/uses/P2/uses"}) {
        CheckedBrowser browser(PartsConfigurationJson(kWithMetaNodes, 2),
                               PartsStoreJson({{2}, {3, 4, 5}, {}, {}, {}}));
        browser->ToggleMetaInfo();
        browser->SetMultipleSelection(false);
        browser.Expand(L"Part/P1/uses/P2/uses");
        browser.Expand(L"Part/P2/uses");
        // With blocks of two both groups of P2 hold P3 and P4. This adds P5 to just one of them,
        // and the loop tries it with either twin.
        browser.Model().LoadMore(browser.Reach(std::wstring(twinWithMore) + L"/Continue..."));
        browser.Mark(L"Part/P2");

        browser->SetMultipleSelection(true);
        EXPECT_EQ(browser.Node(L"Part/P2").markState, MarkState::Marked) << twinWithMore;
        for (const wchar_t* part : {L"Part/P2/uses/P3", L"Part/P2/uses/P4", L"Part/P1/uses/P2/uses/P4"})
            EXPECT_EQ(browser.Node(part).markState, MarkState::Marked) << twinWithMore << " " << part;
    }
}

// Twins of a group hold different blocks of its children. When a refresh of its branch takes one twin away,
// the group is weighed by the children of those that stay.
TEST(Marking, AGroupIsWeighedAgainWhenATwinLeavesWithItsChildren) {
    CheckedBrowser browser(PartsConfigurationJson(kWithMetaNodes, 2),
                           PartsStoreJson({{2}, {3, 4, 5}, {}, {}, {}}));
    browser->ToggleMetaInfo();
    browser.Expand(L"Part/P2/uses");
    browser.Expand(L"Part/P1/uses/P2/uses");
    browser.Model().LoadMore(browser.Reach(L"Part/P1/uses/P2/uses/Continue..."));
    browser.Mark(L"Part/P1/uses/P2/uses/P5");
    // This twin has not loaded P5, but it shares the state of the other, where one of three
    // children is marked.
    ASSERT_EQ(browser.Node(L"Part/P2/uses").markState, MarkState::Partly);

    // P1 no longer uses P2, so refreshing P1 removes the twin that held P5. The group that stays
    // has only P3 and P4, both unmarked, and would remain partly marked if it were not weighed
    // again.
    browser.Store().File().Write(PartsStoreJson({{}, {3, 4, 5}, {}, {}, {}}));
    browser.Model().RefreshNode(browser.Reach(L"Part/P1"));
    EXPECT_EQ(browser.Node(L"Part/P2/uses").markState, MarkState::Unmarked);
}

TEST(Marking, ANewMarkTypeClearsTheOldMarksEverywhere) {
    CheckedBrowser browser;
    browser.Mark(L"Start-up/Frost");
    browser.Mark(L"Start-up/Idle");
    // This is the current type in other letters, so nothing changes and both marks stay.
    EXPECT_EQ(browser->SetMarkType(L"RUN"), Result::Ok);
    EXPECT_EQ(browser.Marked().size(), 2U);

    // Frost is itself a ColdRun and could still be marked, but a real change of the type clears
    // its mark as well.
    browser->SetMarkType(L"ColdRun");
    EXPECT_EQ(browser.Marked(), Texts{});
    EXPECT_EQ(browser.Node(L"Start-up/Frost").markState, MarkState::Unmarked);
    EXPECT_EQ(browser.Model().UnmarkNode(browser.Reach(L"Start-up/Idle")), Result::NodeNotMarkable);
}

TEST(Marking, ARowThatNothingElseShowsGoesWithItsMarkOnceTheOwnerHasHeard) {
    CheckedBrowser browser;
    const NodeId hit = browser.Search(L"ColdRun").front();
    browser.Model().SetMarkState(hit, MarkState::Marked);
    browser.Model().ClearSearchHits();
    // The hit is no longer in the search list, and its mark alone keeps the node alive. Unmarking
    // removes it, but the event still has to name it, so the node goes only afterwards, and a
    // second attempt no longer finds it.
    EXPECT_EQ(browser.ListLabels(Component::AttributeList), Texts{L"Frost"});

    EXPECT_EQ(browser.Model().UnmarkNode(hit), Result::Ok);
    EXPECT_EQ(browser.Owner().Take(), (Texts{L"Marked Frost", L"Unmarked Frost"}));
    EXPECT_EQ(browser.Model().UnmarkNode(hit), Result::NodeNotInBrowser);
}

TEST(Marking, TheOwnerSeesTheWholeChangeAndHearsNothingThatItHasUndone) {
    CheckedBrowser browser({.levels = {"Run"}, .browseOptions = kWithMetaNodes});
    browser->ToggleMetaInfo();
    browser.Expand(L"Run");
    browser.Owner().onEvent = [&](const std::wstring& line) {
        if (line != L"Marked Idle") return;
        // All three runs are already marked when the first event arrives, so an owner never sees
        // half of a change.
        EXPECT_EQ(browser.Model().GetMarkedCount(), 3);
        browser.Unmark(L"Run/Full load");
    };
    browser.Mark(L"Run");
    // The owner unmarks Full load before its mark was announced. That announcement is dropped, and
    // only the unmarking is heard.
    EXPECT_EQ(browser.Owner().Take(kMarkEvents),
              (Texts{L"Marked Idle", L"Unmarked Full load", L"Marked Night"}));
}

}  // namespace
}  // namespace gorq::test
