/*
 * Checks how ShowNode brings an instance known from a search or the selection into a tree by
 * building the ancestors it lacks, from the instance upwards. Where that works, the instance
 * becomes the current item and is selected, and each list built with just one child ends in a
 * Continue... row through which the siblings can be loaded. Where no complete way to the root
 * exists, it returns false and leaves the model as it was. Later loads have to merge with the
 * nodes it inserted and not repeat them.
 */
#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

const ConfigurationOptions kChannels{.levels = {"Project", "runs", "channels"},
                                     .browseOptions = kWithMetaNodes,
                                     .selectType = "Channel",
                                     .markType = "Channel",
                                     .attributesToList = {"id"}};

// Two reads lead upwards, from the channel to its run and from the run to its project. Only the
// tree asked for opens. The channels group shows [/], partly marked, since Torque is marked while
// its siblings are not loaded.
TEST(ShowNode, BuildsTheMissingAncestorsEachWithAWayToItsSiblings) {
    CheckedBrowser browser(kChannels);
    browser->ToggleMetaInfo();
    browser.Search(L"Channel");
    const NodeId hit = browser.Hit(L"Torque");
    browser.Model().SetMarkState(hit, MarkState::Marked);
    browser.Owner().Take();

    EXPECT_TRUE(browser.Model().ShowNode(hit, Component::LowerTree));
    EXPECT_EQ(browser.Rows(Component::LowerTree),
              (Texts{L"Project", L" Start-up", L"  runs", L"   Idle", L"    channels [/]",
                     L"     Torque [x] *", L"     Continue...", L"   Continue...", L" Continue..."}));
    EXPECT_EQ(browser.Rows(), Texts{});
    EXPECT_EQ(browser->Trees().GetSelectedNodeData(Component::LowerTree), hit);
    EXPECT_EQ(browser.Owner().Take(),
              (Texts{L"Read Torque run 1 1", L"Read - project 1 1", L"Focus Torque 2", L"Selected Torque"}));
}

// Showing adds Frost to a multiple selection but replaces Night in a single one, and either way
// there is one Selected event and none for the removal. Showing it again in the other tree changes
// no selection and is silent.
TEST(ShowNode, TellsTheOwnerWhatItDoesToTheSelection) {
    const Texts selectionEvents{L"Selected", L"Deselected"};
    for (const bool multiple : {true, false}) {
        SCOPED_TRACE(multiple);
        CheckedBrowser browser({.browseOptions = kWithMetaNodes});
        browser->SetMultipleSelection(multiple);
        browser.Select({L"Endurance/Night"});
        const NodeId frost = browser.Search(L"ColdRun").front();
        browser.Owner().Take();

        browser.Model().ShowNode(frost, Component::UpperTree);
        EXPECT_EQ(browser.Selected(), multiple ? (Texts{L"Night", L"Frost"}) : Texts{L"Frost"});
        EXPECT_EQ(browser.Owner().Take(selectionEvents), Texts{L"Selected Frost"});
        browser.Model().ShowNode(frost, Component::LowerTree);
        EXPECT_EQ(browser.Owner().Take(selectionEvents), Texts{});
    }
}

// Start-up has three runs and blocks hold two. The first LoadMore brings Idle and Full load, the
// second the block with Frost, which must be recognised as the node already there. Unsorted, Frost
// keeps the place in front that it got when it was shown.
TEST(ShowNode, TheInstanceMergesWithTheBlockThatHoldsIt) {
    const struct {
        bool sorted;
        Texts rows;
    } cases[] = {
        {true, {L"Start-up", L" Frost *", L" Full load", L" Idle", L"Continue..."}},
        {false, {L"Start-up", L" Frost *", L" Idle", L" Full load", L"Continue..."}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.sorted);
        CheckedBrowser browser({.browseOptions = kWithMetaNodes, .maxData = 2});
        browser->SetSortBehavior(test.sorted);
        const NodeId frost = browser.Search(L"ColdRun").front();
        browser.Model().ShowNode(frost, Component::UpperTree);
        EXPECT_EQ(browser.Rows(), (Texts{L"Start-up", L" Frost *", L" Continue...", L"Continue..."}));

        browser.Model().LoadMore(browser.Reach(L"Start-up/Continue..."));
        // A shown node has no position in its list until the block that contains it is read.
        // Positions count from one, so Frost, the third run, gets 3.
        EXPECT_EQ(browser.Model().FindNode(frost)->index, BrowserNode::kNoIndex);
        browser.Model().LoadMore(browser.Reach(L"Start-up/Continue..."));
        EXPECT_EQ(browser.Model().FindNode(frost)->index, 3);
        EXPECT_EQ(browser.Rows(), test.rows);
    }
}

// The search runs before the filter is set, so Idle is a hit although the filtered list, read
// completely, holds just Full load. Showing Idle reopens that list with a Continue... row, and
// loading from there must not add Full load a second time.
TEST(ShowNode, ContinuingAListThatWasCompleteDoublesNothing) {
    CheckedBrowser browser({.levels = {"Run"}, .browseOptions = kWithMetaNodes});
    browser.Search(L"Run");
    browser.FilterRuns(1000);
    browser.Expand(L"");
    browser.Model().ShowNode(browser.Hit(L"Idle"), Component::UpperTree);
    browser.Model().LoadMore(browser.Reach(L"Continue..."));
    EXPECT_EQ(browser.Rows(), (Texts{L"Full load", L"Idle *"}));
}

TEST(ShowNode, LeavesTheOtherChildrenOfAnAncestorWithinReach) {
    CheckedBrowser browser(
        {.browseOptions = kWithMetaNodes, .globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"}});
    browser->ToggleMetaInfo();
    const NodeId speed = browser.Reach(L"Channel/Speed");
    // Channels have to be selectable before Speed can be selected, and it is the selection that
    // keeps its node alive when the refresh clears the shut tree.
    browser->SetSelectType(L"Channel");
    browser.Select({L"Channel/Speed"});
    browser.Collapse(L"");
    browser->RefreshNode(NodeId::None);

    // The group Channel comes back together with the other groups at its level, while within it
    // only Speed is there and the rest is behind Continue...
    browser.Model().ShowNode(speed, Component::UpperTree);
    EXPECT_EQ(browser.Rows(),
              (Texts{L"Project", L"Run", L"ColdRun", L"Channel", L" Speed *", L" Continue..."}));
}

TEST(ShowNode, WithoutAPlaceChangesNothing) {
    const std::string store = SmallStoreJson();
    const std::string configuration = ConfigurationJson(kChannels);
    ConfigurationOptions noGroups = kChannels;
    noGroups.browseOptions.clear();
    ConfigurationOptions allAttributes = kChannels;
    allAttributes.browseOptions.emplace_back("SHOW_ALL_ATTRIBUTES_RECURSIVE");
    // Each case breaks the way up at another point: a relation that cannot be followed upwards, a
    // run without a project, or a group node that the configuration does not provide. The climb
    // may get some way before it fails, so nothing may be inserted before the whole way is known.
    const struct {
        const char* why;
        std::string configuration;
        std::string store;
    } cases[] = {
        {"no inverse further up", configuration,
         Replaced(Replaced(store, R"(, "inverse": "project")", ""), R"(, "inverse": "runs")", "")},
        {"no parent instance", configuration,
         Replaced(store, R"("speed": 800, "project": "Project:1")", R"("speed": 800)")},
        {"no icon for a group", Replaced(configuration, R"("browsemetaicon":14,)", ""), store},
        {"no entity group", ConfigurationJson(noGroups), store},
        {"only the group of another entity", ConfigurationJson(allAttributes), store},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.why);
        CheckedBrowser browser(test.configuration, test.store);
        browser->ToggleMetaInfo();
        const NodeId hit = browser.Search(L"Channel").front();
        // Counted after the search, because the hit itself is a node already.
        const std::size_t nodes = browser.Model().CountNodes();
        EXPECT_FALSE(browser.Model().ShowNode(hit, Component::UpperTree));
        EXPECT_EQ(browser.Model().CountNodes(), nodes);
        EXPECT_EQ(browser.Selected(), Texts{});
    }
}

}  // namespace
}  // namespace gorq::test
