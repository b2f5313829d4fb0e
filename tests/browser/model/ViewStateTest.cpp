/*
 * Checks that the expansion and the current item of both trees can be written as text and restored
 * in another browser, even from text that is damaged, outdated or very deep. The usual course is
 * to arrange a browser, save its state, open a fresh one, restore, and compare rows and current
 * names. Names are compared and not node ids, since ids belong to one browser. Restoring takes the
 * expansion first and the path of the current item second, as the tests do throughout.
 */
#include <algorithm>
#include <random>

#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

const ConfigurationOptions kThreeLevels{.levels = {"Project", "runs", "channels"},
                                        .browseOptions = kWithMetaNodes};

// A mark #( opens the part below a name and #) closes it, with every child in a pair of its own.
// Instances are written as entity and id, so Project 1 is Start-up and Run 7 is Idle, while the
// root and the groups go by name.
const std::wstring kExpansion =
    L"tree1#(root#(Project#(Project 1#(runs#(Run 7#)#)#)#)#)tree2#(root#(Project#)#)";
// Leads to Frost, ColdRun 9, in the upper tree. The empty pair in tree2 says that the lower tree
// has no current item.
const std::wstring kPaths = L"tree1#(root#(Project#(Project 1#(runs#(ColdRun 9#(#)#)#)#)#)#)tree2#(#)";

// Gives an empty name when the tree has no current node.
std::wstring CurrentName(TestBrowser& browser, Component tree = Component::UpperTree) {
    const BrowserNode* node = browser.Model().FindNode(browser->Trees().GetSelectedNodeData(tree));
    return node ? node->name : L"";
}

TEST(ViewState, IsWrittenByKeysAndRestoredInAnotherRun) {
    CheckedBrowser first(kThreeLevels);
    first->ToggleMetaInfo();
    EXPECT_EQ(first->GetViewState().SaveTreeState(), L"tree1#(#)tree2#(#)");
    EXPECT_EQ(first->GetViewState().SaveSelectionPaths(), L"tree1#(#)tree2#(#)");
    first.Expand(L"Project/Start-up/runs/Idle");
    first.Expand(L"Project", Component::LowerTree);
    first->Trees().SelectNode(first.Reach(L"Project/Start-up/runs/Frost"), Component::UpperTree);
    EXPECT_EQ(first->GetViewState().SaveTreeState(), kExpansion);
    EXPECT_EQ(first->GetViewState().SaveSelectionPaths(), kPaths);

    CheckedBrowser second(kThreeLevels);
    second->ToggleMetaInfo();
    EXPECT_EQ(second->GetViewState().RestoreTreeState(kExpansion), Result::Ok);
    EXPECT_EQ(second->GetViewState().RestoreSelectionPaths(kPaths), Result::Ok);
    for (const Component tree : kTrees) {
        EXPECT_EQ(second.Rows(tree), first.Rows(tree));
        EXPECT_EQ(CurrentName(second, tree), CurrentName(first, tree));
    }
}

TEST(ViewState, ComesBackWithHiddenGroupsAndWithoutGroups) {
    for (const auto& browseOptions : {std::vector<std::string>{}, kWithMetaNodes}) {
        CheckedBrowser browser({.levels = kThreeLevels.levels, .browseOptions = browseOptions});
        browser->Trees().SelectNode(browser.Reach(L"Start-up/Idle/Torque"), Component::LowerTree);
        const Texts rows = browser.Rows();
        const std::wstring expansion = browser->GetViewState().SaveTreeState();
        const std::wstring paths = browser->GetViewState().SaveSelectionPaths();

        // After this the trees have no rows, so what shows below comes from the saved texts alone.
        browser.Open();
        browser->GetViewState().RestoreTreeState(expansion);
        browser->GetViewState().RestoreSelectionPaths(paths);
        EXPECT_EQ(browser.Rows(), rows);
        EXPECT_EQ(CurrentName(browser, Component::LowerTree), L"Torque");
    }
}

// Branch by branch, each with a change and a repaint of its own, a large state took seconds.
TEST(ViewState, ReadsTheBranchesOfOneDepthTogether) {
    CheckedBrowser browser;
    Texts projects;
    for (const BrowserNode* project : browser.Model().FindNode(browser.Expand(L""))->children)
        projects.push_back(project->name);
    for (const std::wstring& project : projects) browser.Expand(project);
    const std::wstring expansion = browser->GetViewState().SaveTreeState();
    const Texts rows = browser.Rows();
    // With a single project, reading together and reading one by one would look the same.
    ASSERT_GT(projects.size(), 1U);

    browser.Open();
    browser.Owner().Take();
    // Takes the node count at each report of a project's read. If the children of one project were
    // inserted before the next project was read, the counts would grow; equal counts show that the
    // reads came first and the insertions after them.
    std::vector<std::size_t> nodesAtReport;
    browser.Owner().onEvent = [&](const std::wstring& line) {
        // The root's block is read alone, before the projects'.
        if (line.starts_with(L"Read ") && !line.starts_with(L"Read - "))
            nodesAtReport.push_back(browser.Model().CountNodes());
    };
    browser->GetViewState().RestoreTreeState(expansion);
    EXPECT_EQ(browser.Rows(), rows);
    ASSERT_GT(nodesAtReport.size(), 1U);
    EXPECT_EQ(std::ranges::count(nodesAtReport, nodesAtReport.front()), std::ssize(nodesAtReport));
}

// With these replacements the path holds names in place of entity and id, and for Torque its
// channel number 42.
TEST(ViewState, AFileStoreGoesByNamesAndChannelNumbers) {
    std::string store = Replaced(Replaced(SmallStoreJson(), "ATF", "TDM"), "Channel", "trokanal");
    store = Replaced(store, R"({"name": "values",)",
                     R"({"name": "channelnumber", "type": "i32"}, {"name": "values",)");
    store = Replaced(store, R"("name": "Torque")", R"("name": "Torque", "channelnumber": 42)");
    CheckedBrowser browser(ConfigurationOptions{.levels = kThreeLevels.levels}, store);
    browser->Trees().SelectNode(browser.Reach(L"Start-up/Idle/Torque"), Component::UpperTree);
    const std::wstring written = browser->GetViewState().SaveSelectionPaths();
    EXPECT_EQ(written, L"tree1#(root#(Start-up#(Idle#(42#(#)#)#)#)#)tree2#(#)");

    // The second text is matched regardless of case, finds Torque by name although it has a
    // number, and breaks off without its closing marks.
    for (const std::wstring& text : {written, std::wstring(L"tree1#(root#(START-UP#(idle#(torque")}) {
        browser.Open();
        browser->GetViewState().RestoreSelectionPaths(text);
        EXPECT_EQ(CurrentName(browser), L"Torque");
    }
}

// A # in a name that is followed by (, ) or a backslash gets a backslash put after it, so that it
// cannot be read as a mark. Start#(up# thus becomes Start#\(up#. A # at the end of a name needs
// nothing: in ##( the first belongs to the name and the other two characters are the mark.
TEST(ViewState, NamesWithMarksInThemComeBack) {
    std::string store = Replaced(SmallStoreJson(), "ATF", "TDM");
    store = Replaced(store, "Start-up", "Start#(up#");
    store = Replaced(store, "Idle", R"(Idle#)#\\)");
    store = Replaced(store, "Frost", R"(#\\(Frost##)");
    const ConfigurationOptions options{.levels = kThreeLevels.levels};
    CheckedBrowser first(options, store);
    first.Expand(L"Start#(up#/Idle#)#\\");
    first.Expand(L"Endurance", Component::LowerTree);
    first->Trees().SelectNode(first.Reach(L"Start#(up#/#\\(Frost##"), Component::UpperTree);
    const std::wstring expansion = first->GetViewState().SaveTreeState();
    const std::wstring paths = first->GetViewState().SaveSelectionPaths();
    EXPECT_EQ(expansion, LR"x(tree1#(root#(Start#\(up##(Idle#\)#\\#)#)#)tree2#(root#(Endurance#)#))x");
    EXPECT_EQ(paths, LR"x(tree1#(root#(Start#\(up##(#\\(Frost###(#)#)#)#)tree2#(#))x");

    CheckedBrowser second(options, store);
    EXPECT_EQ(second->GetViewState().RestoreTreeState(expansion), Result::Ok);
    EXPECT_EQ(second->GetViewState().RestoreSelectionPaths(paths), Result::Ok);
    for (const Component tree : kTrees) EXPECT_EQ(second.Rows(tree), first.Rows(tree));
    EXPECT_EQ(CurrentName(second), L"#\\(Frost##");
}

TEST(ViewState, PassesOverWhatMatchesNothing) {
    const Texts projects{L"Empty", L"Endurance", L"Start-up"};
    const Texts withNight{L"Empty", L"Endurance", L" Night", L"Start-up"};
    // An unknown name is passed over with all that is below it, so Project 1 under Project 9 opens
    // nothing, but its sibling Project 2 still opens Endurance. A bracket without # is part of a
    // name. A missing closing mark in tree1 does not hide tree2, and text that ends early counts
    // up to there.
    const struct {
        const wchar_t* text;
        Texts upper;
        Texts lower;
    } cases[] = {
        {L"", {}, {}},
        {L"tree1#(other#(Project 2#)#)tree2#(root#)", {}, projects},
        {L"tree1#(root#(Project 9#(Project 1#)#)#(Project 2#)#)tree2#(#)", withNight, {}},
        {L"tree1#(root#(a (b) #1#(Project 1#)#)#(Project 2#)#)", withNight, {}},
        {L"tree1#(root#(a#(b#)#)tree2#(root#(Project 2#)#)", projects, withNight},
        {L"tree1#(root#(#)#(Project 2", withNight, {}},
    };
    CheckedBrowser browser;
    for (const auto& [text, upper, lower] : cases) {
        SCOPED_TRACE(std::wstring(text));
        browser.Open();
        EXPECT_EQ(browser->GetViewState().RestoreTreeState(text), Result::Ok);
        EXPECT_EQ(browser.Rows(), upper);
        EXPECT_EQ(browser.Rows(Component::LowerTree), lower);
    }
    // Run 99 does not exist, so the current item is the last one on the path that was found,
    // Start-up.
    browser->GetViewState().RestoreSelectionPaths(L"tree1#(root#(Project 1#(Run 99#(#)#)#)#)tree2#(#)");
    EXPECT_EQ(CurrentName(browser), L"Start-up");
}

TEST(ViewState, SurvivesTextsThatAreCutOrMutated) {
    CheckedBrowser browser(kThreeLevels);
    std::mt19937 random(1);
    for (const std::wstring& sound : {kExpansion, kPaths}) {
        for (std::size_t at = 0; at < sound.size(); ++at) {
            std::wstring mutated = sound;
            // The length is given because the sixth character is a null, at which a view made from
            // the literal alone would end.
            mutated[at] = std::wstring_view(L"#() 0\0", 6)[random() % 6];
            for (const std::wstring& text : {sound.substr(0, at), sound.substr(at), mutated}) {
                // Starts each text from a new root, so that a failure depends on that one text and
                // not on those before it.
                browser.Model().BuildRoot();
                browser->GetViewState().RestoreTreeState(text);
                browser->GetViewState().RestoreSelectionPaths(text);
                // The results of restoring are left open here; what counts is that the trees and
                // the model still agree.
                ASSERT_EQ(FindDisagreement(browser.Browser()), "") << text;
            }
        }
    }
}

TEST(ViewState, NoDepthOverflowsTheStack) {
    // Part 1 uses part 2 and so on down to part 20,000, which uses none and is therefore not in
    // the text. That makes 19,999 opening marks for parts and one for tree1, closed by the 20,000
    // marks added below.
    constexpr int kDepth = 20'000;
    std::vector<std::vector<int>> chain(kDepth);
    std::wstring text = L"tree1#(root";
    for (int part = 1; part < kDepth; ++part) {
        chain[part - 1] = {part + 1};
        text += L"#(Part " + std::to_wstring(part);
    }
    for (int depth = 0; depth < kDepth; ++depth) text += L"#)";
    text += L"tree2#(#)";

    // With a limit of one the root has the first part only, and every list ends in a more node.
    CheckedBrowser browser(PartsConfigurationJson({}, 1), PartsStoreJson(chain));
    browser->GetViewState().RestoreTreeState(text);
    // Compared inside EXPECT_TRUE so that a failure does not print both of these very long texts.
    EXPECT_TRUE(browser->GetViewState().SaveTreeState() == text);
    browser.Mark(L"P1");
    EXPECT_EQ(browser.Model().GetMarkedCount(), kDepth);
    // Marking P1 has marked the entire chain, and unmarking a single node clears it again, so both
    // have to cope with the full depth.
    browser.Model().UnmarkNode(browser.Model().GetMarkedNode(kDepth - 1));
    EXPECT_EQ(browser.Model().GetMarkedCount(), 0);

    // The first refresh meets the chain open, the second with the root shut, which has to remove
    // all of it and leave the root as the only node.
    browser->RefreshNode(NodeId::None);
    browser.Collapse(L"");
    browser->RefreshNode(NodeId::None);
    EXPECT_EQ(browser.Model().CountNodes(), 1U);
}

}  // namespace
}  // namespace gorq::test
