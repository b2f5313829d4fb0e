/*
 * Loads children into browsers over small and generated stores and compares rows, labels, icons
 * and the reads that the owner has logged. Nodes are named by paths of labels, and reaching a path
 * loads what lies on the way. Children come in blocks, and a list that may go on ends in a
 * "Continue..." node, which LoadMore replaces by the next block. As each browser is a
 * CheckedBrowser, its destructor also checks that the views agree.
 */
#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

TEST(Children, AreReadOnceAndGoIntoBothTrees) {
    CheckedBrowser browser;
    // Only the root exists before anything is expanded.
    EXPECT_EQ(browser.Model().CountNodes(), 1U);
    browser.Expand(L"Start-up");
    EXPECT_EQ(browser.Rows(),
              (Texts{L"Empty", L"Endurance", L"Start-up", L" Frost", L" Full load", L" Idle"}));
    EXPECT_EQ(browser.Node(L"Start-up/Frost").typeText, L"ColdRun");

    EXPECT_EQ(browser.Rows(Component::LowerTree), Texts{});
    browser.Expand(L"Start-up", Component::LowerTree);
    EXPECT_EQ(browser.Rows(Component::LowerTree), browser.Rows());
    // A line names the parent ("-" for the root), the list, the first index and the limit. There
    // are just two lines although both trees were expanded: the lower tree shows the nodes that
    // were loaded for the upper one.
    EXPECT_EQ(browser.Owner().Take(), (Texts{L"Read - Project 1 100", L"Read Start-up runs 1 100"}));
    EXPECT_EQ(browser.Model().LoadChildren(browser.Reach(L"Empty")), Result::NoChildren);
}

// A list of 250 runs comes in blocks of 100, below the root, an instance or a group, and with the
// meta nodes absent, hidden or shown.
TEST(Children, ComeInBlocksWhereverTheListStands) {
    const struct {
        ConfigurationOptions options;
        bool showMeta;
        std::wstring parent;
    } cases[] = {
        {{.levels = {"Run"}}, false, L""},
        {{.levels = {"Run"}, .browseOptions = kWithMetaNodes}, false, L""},
        {{.levels = {"Run"}, .browseOptions = kWithMetaNodes}, true, L"Run/"},
        {{}, false, L"Project 000001/"},
        {{.browseOptions = kWithMetaNodes}, true, L"Project/Project 000001/runs/"},
    };
    for (const auto& [options, showMeta, parent] : cases) {
        SCOPED_TRACE(parent);
        CheckedBrowser browser(options, BigStoreJson(250));
        if (showMeta) browser->ToggleMetaInfo();
        const std::wstring more = parent + L"Continue...";
        // The parent is asked of the "Continue..." node itself, so this is the node that holds the
        // list in all the cases. The reference is used across the calls of LoadMore, so the holder
        // must outlive them.
        const BrowserNode& holder = *browser.Node(more).parent;
        for (const int start : {101, 201}) {
            // The "Continue..." node carries the index of the next child to read. After the first
            // block that is 101, and the holder has 101 children: 100 runs and this node. After
            // the last block the node is gone and 250 remain.
            EXPECT_EQ(browser.Node(more).index, start);
            EXPECT_EQ(holder.children.size(), static_cast<std::size_t>(start));
            browser.Model().LoadMore(browser.Reach(more));
        }
        ASSERT_EQ(holder.children.size(), 250U);
        for (int index = 1; index <= 250; ++index) EXPECT_EQ(holder.children[index - 1]->index, index);
    }
}

// With a limit of 3 the three projects fill the first block, so the browser can't know that
// nothing follows and offers to continue. The next block is empty and merely takes the
// "Continue..." node away.
TEST(Children, AFullLastBlockIsContinuedWithNothingAndNoLimitMeansOneBlock) {
    CheckedBrowser browser({.maxData = 3});
    browser.Model().LoadMore(browser.Reach(L"Continue..."));
    EXPECT_EQ(browser.Rows(), (Texts{L"Empty", L"Endurance", L"Start-up"}));

    browser->SetMaxDataActive(false);
    // With the limit of 3 still active there would be a fourth child here, the "Continue..." node.
    // Without it the list is read in one go, which the log shows as a limit of -1.
    EXPECT_EQ(browser.Model().FindNode(browser.Expand(L"Start-up"))->children.size(), 3U);
    EXPECT_EQ(browser.Owner().Take().back(), L"Read Start-up runs 1 -1");
}

TEST(Children, ABlockThatAFilterHasThinnedOrEmptiedIsStillContinued) {
    CheckedBrowser browser(ConfigurationOptions{.maxData = 2}, BigStoreJson(9));
    // Three of the nine runs pass, and they are read in blocks of two. A block that comes back
    // short or empty is therefore not the end of the list, and "Continue..." must stay until the
    // store itself has no more.
    browser.FilterRuns(6);
    const BrowserNode& project = *browser.Model().FindNode(browser.Expand(L"Project 000001"));
    while (project.children.back()->IsMore()) browser.Model().LoadMore(project.children.back()->id);
    EXPECT_EQ(browser.Rows(), (Texts{L"Project 000001", L" Run 000007", L" Run 000008", L" Run 000009"}));
}

TEST(Children, AreLabelledByTheRepresentingAttribute) {
    CheckedBrowser browser(
        Replaced(ConfigurationJson(), R"("name":"runs")", R"("name":"runs","representedby":"speed")"),
        SmallStoreJson());
    // Paths go by label, so the run Idle is now found under its speed, 800. The hits of a search
    // take their labels from the same attribute.
    EXPECT_EQ(browser.Node(L"Start-up/800").instance, &browser.Store().Instance(L"Run", 7));
    browser.Search(L"ColdRun");
    EXPECT_EQ(browser.ListLabels(Component::SearchList), Texts{L"1200"});
}

TEST(Children, OfSeveralListsStandListByListAndAreContinuedEachOnItsOwn) {
    CheckedBrowser browser({.globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"}, .maxData = 2});
    browser.Expand(L"");
    // Four lists follow one another: projects, runs, a single cold run and channels. With blocks
    // of two, three of them are cut off and have their own "Continue...", while Frost does not
    // fill its block.
    EXPECT_EQ(browser.Rows(), (Texts{L"Endurance", L"Start-up", L"Continue...", L"Full load", L"Idle",
                                     L"Continue...", L"Frost", L"Speed", L"Torque", L"Continue..."}));
    // The path finds the topmost "Continue...", here that of the projects. Empty is read last but
    // sorts first within its list. Once that list is complete, the same path leads to the
    // "Continue..." of the runs.
    browser.Model().LoadMore(browser.Reach(L"Continue..."));
    EXPECT_EQ(browser.Rows(), (Texts{L"Empty", L"Endurance", L"Start-up", L"Full load", L"Idle",
                                     L"Continue...", L"Frost", L"Speed", L"Torque", L"Continue..."}));
    // The rest of a list stays with it though it comes after all that it had.
    browser.Model().LoadMore(browser.Reach(L"Continue..."));
    EXPECT_EQ(browser.Rows(), (Texts{L"Empty", L"Endurance", L"Start-up", L"Full load", L"Idle", L"Night",
                                     L"Frost", L"Speed", L"Torque", L"Continue..."}));
}

TEST(Children, TakeTheirIconsFromTheirElementOrElseFromTheirKind) {
    std::string configuration =
        ConfigurationJson({.levels = {"Run"},
                           .browseOptions = {"SHOW_META_INFO", "SHOW_ALL_ATTRIBUTES_RECURSIVE"},
                           .maxData = 2});
    configuration = Replaced(configuration, R"("browseicon":10)", R"("browseicon":20)");
    // The numbers 20 and 21 are put into the configuration here, and the rows Run/Idle and Run
    // must show them. An attribute such as "started" or a "Continue..." node has no element of its
    // own and shows the icon of its kind.
    CheckedBrowser browser(Replaced(configuration, R"("browsemetaicon":14)", R"("browsemetaicon":21)"),
                           SmallStoreJson());
    browser->ToggleMetaInfo();
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 31},
        {L"Run", 21},
        {L"Run/Idle", 20},
        {L"Run/Continue...", 0},
        {L"Run/Idle/started", 7},
        {L"Run/Idle/project", 12},
        {L"Run/Idle/project/Start-up", 10},
    };
    for (const auto& [path, icon] : cases) {
        const kit::ItemKey item = ToItem(browser.Reach(path));
        EXPECT_EQ(browser->Trees().Tree(Component::LowerTree).LookOf(item).image, icon) << std::wstring(path);
    }
}

TEST(Children, AllAttributesShowTheirTypesAndValues) {
    // With a second target the type of the channels can no longer be a single name, so it is shown
    // as a list in parentheses, with [] for many.
    CheckedBrowser browser(
        ConfigurationOptions{.globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"}},
        Replaced(SmallStoreJson(), R"("targets": ["Channel"])", R"("targets": ["Channel", "Project"])"));
    browser->ToggleMetaInfo();
    const struct {
        const wchar_t* path;
        const wchar_t* type;
        const wchar_t* value;
        // Tells whether the row can be opened. A reference shows no value but can be opened if it
        // leads somewhere, so the channels of Idle have children and the empty ones of Night have
        // none.
        bool hasChildren;
    } cases[] = {
        {L"", L"Data source", L"", true},
        {L"Run", L"Entity", L"", true},
        {L"ColdRun", L"Run", L"", true},
        {L"Run/Idle/name", L"eStringDa", L"Idle", false},
        {L"Run/Idle/project", L"Project", L"", true},
        {L"Run/Idle/channels", L"(Channel, Project)[]", L"", true},
        {L"Run/Night/channels", L"(Channel, Project)[]", L"", false},
        {L"Run/Idle/channels/Torque/values", L"eR64Da[]", L"", false},
        {L"Run/Idle/project/Start-up/runs/Idle/speed", L"eI32Da", L"800", false},
    };
    for (const auto& [path, type, value, hasChildren] : cases) {
        SCOPED_TRACE(std::wstring(path));
        const NodeId node = browser.Reach(path);
        EXPECT_EQ(browser->Trees().TextOf(node, CInstTree::kTypeColumn), type);
        EXPECT_EQ(browser->Trees().TextOf(node, CInstTree::kValueColumn), value);
        EXPECT_EQ(browser->Trees().FindItemState(node)->hasChildren, hasChildren);
    }
}

TEST(MetaInformation, ComesAndGoesAroundTheOpenBranches) {
    CheckedBrowser browser({.browseOptions = kWithMetaNodes});
    browser.Mark(L"Endurance/Night");
    browser.Select({L"Endurance/Night"});
    // In these rows a leading space stands for one level of depth, [x] for a mark and * for the
    // selection.
    const Texts without = browser.Rows();
    EXPECT_EQ(without, (Texts{L"Empty", L"Endurance", L" Night [x] *", L"Start-up"}));

    browser->ToggleMetaInfo();
    // The group "runs" shows [x] and not a partial mark because Night is the only run of
    // Endurance.
    EXPECT_EQ(browser.Rows(),
              (Texts{L"Project", L" Empty", L" Endurance", L"  runs [x]", L"   Night [x] *", L" Start-up"}));
    browser->ToggleMetaInfo();
    EXPECT_EQ(browser.Rows(), without);
}

TEST(MetaInformation, AGroupThatWasNeverOpenedShowsItsFirstBlockWhenItIsHidden) {
    CheckedBrowser browser({.browseOptions = kWithMetaNodes, .maxData = 2});
    browser->ToggleMetaInfo();
    browser.Expand(L"");
    // Expanding the root only showed the group and did not read its projects. Once the group is
    // hidden its children stand in its place, so the first block must be read now, and only once.
    browser->ToggleMetaInfo();
    EXPECT_EQ(browser.Rows(), (Texts{L"Endurance", L"Start-up", L"Continue..."}));
    EXPECT_EQ(browser.Owner().Take(), Texts{L"Read - Project 1 2"});
}

}  // namespace
}  // namespace gorq::test
