/*
 * Tests the browser window as a whole: opening a store, arranging trees and lists, creating the
 * window anew, keys, messages and events whose handler changes the browser. A TestBrowser supplies
 * store, configuration and an owner that records events; tests bring it into a state, act, and
 * read sizes, texts or results back. FindDisagreement serves after failures and reactions to show
 * that the parts of the browser still match. Layout tests add the size of a splitter bar to the
 * window, so that the expected sizes come out round.
 */
#include <gtest/gtest.h>

#include "data/config/CTNBConfig.h"
#include "support/BrowserAgreement.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/Modal.h"
#include "support/Screenshot.h"
#include "support/TestBrowser.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

using Texts = TestBrowser::Texts;

const kit::Window& TreeOf(TestBrowser& browser, Component tree = Component::UpperTree) {
    return browser->Trees().Tree(tree);
}

// Nothing for a window that cannot be seen.
SIZE SizeOf(const kit::Window& window) {
    // IsWindowVisible also takes the parents into account, so a tree or list inside a hidden pane
    // counts as hidden too.
    if (!IsWindowVisible(window.Handle())) return {};
    const RECT rect = window.ScreenRect();
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void ShowLists(TestBrowser& browser, bool shown) {
    browser->ShowAttributeList(shown);
    browser->ShowSearchList(shown);
    browser->ShowPropertyList(shown);
}

TEST(Opening, AFailureGivesItsCodeAndLeavesAnEmptyBrowser) {
    TestBrowser browser;
    const std::wstring sound = browser.Configuration().Path();
    const TempFile missing(L"missing.json");
    // A configuration that can be read but lacks one required value, unlike the missing file.
    const TempFile incomplete(
        L"incomplete.json",
        Replaced(ConfigurationJson(), R"("globaltreeconfig":"treeconfiguration:1",)", ""));
    hv::orq::IStore* store = browser.Store().Get();
    const struct {
        hv::orq::IStore* store;
        std::wstring configuration;
        Result result;
    } cases[] = {
        {store, L"", Result::ConfigurationNotLoaded},
        {store, missing.Path(), browser->GetConfig().Load(missing.Path())},
        {store, incomplete.Path(), Result::ConfigurationValueMissing},
        {nullptr, sound, Result::NoStructure},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.configuration);
        // Every case starts from a browser with loaded nodes, a mark and search hits, so the
        // failed opening has something to clear.
        browser.Open();
        const NodeId idle = browser.Reach(L"Start-up/Idle");
        browser.Model().SetMarkState(idle, MarkState::Marked);
        browser.Search(L"Run");
        // Drops the events of the preparation; the failure itself must report none.
        browser.Owner().Take();

        // The result expected for the missing file comes from the configuration's own Load, so
        // this makes sure that it really is a failure.
        EXPECT_NE(test.result, Result::Ok);
        EXPECT_EQ(browser->OpenStore(test.store, test.configuration), test.result);
        EXPECT_EQ(browser->Trees().Tree(Component::UpperTree).Items().RowCount(), 0);
        EXPECT_EQ(FindDisagreement(browser.Browser()), "");
        EXPECT_EQ(browser.Owner().Take(), Texts{});
        EXPECT_EQ(browser->GetMarkType(), L"");
        EXPECT_EQ(browser->SetMarkType(L"Run"), Result::NotConnected);
        EXPECT_EQ(browser->SetSelectType(L"Run"), Result::NotConnected);
        // The identifier belongs to the tree that has been dropped, and using it must give a
        // result code.
        EXPECT_EQ(browser.Model().UnmarkNode(idle), Result::NotConnected);
        EXPECT_EQ(browser->RefreshNode(NodeId::None), Result::NoRoot);
        EXPECT_EQ(browser->GetViewState().SaveTreeState(), L"");
    }
}

TEST(Opening, AConfigurationConnectsOnlyOverAStoreAndWhenAskedTo) {
    const TestConfiguration configuration({.treeOptions = {"ONE_TREE"}, .rootName = "Lab"});
    const TestStore store;
    CViewConnect browser(std::make_unique<CTNBConfig>());
    // Asking for a connection has no effect without a store, yet loading succeeds and the file
    // name is kept for OpenStore.
    EXPECT_EQ(browser.LoadConfiguration(configuration.Path(), true), Result::Ok);
    EXPECT_FALSE(browser.IsConnected());
    EXPECT_EQ(browser.GetConfigFileName(), configuration.Path());

    EXPECT_EQ(browser.OpenStore(store.Get(), browser.GetConfigFileName()), Result::Ok);
    EXPECT_FALSE(browser.IsCanSplit());
    EXPECT_EQ(browser.Model().GetRoot()->name, L"Lab");
    // An empty name does not leave the root nameless; it replaces the configured Lab.
    browser.SetRootName(L"");
    EXPECT_EQ(browser.Model().GetRoot()->name, L"Engine lab");
    EXPECT_EQ(FindDisagreement(browser), "");

    // Loading without asking for a connection ends the one that exists.
    EXPECT_EQ(browser.LoadConfiguration(configuration.Path(), false), Result::Ok);
    EXPECT_FALSE(browser.IsConnected());
}

TEST(Layout, HasFourArrangementsThatFillTheWindow) {
    // A window of 800 by 400 plus one bar each way leaves 800 by 400 to divide when both bars are
    // shown. An arrangement without a bar gets its pixels as well, hence 400 + kBar.
    constexpr int kBar = kit::Splitter::kBarSize;
    const struct {
        const wchar_t* name;
        bool lists;
        bool canSplit;
        SIZE upper;
        SIZE lower;
        SIZE listPane;
    } cases[] = {
        {L"layout-one-tree", false, false, {800 + kBar, 400 + kBar}, {}, {}},
        {L"layout-two-trees", false, true, {800 + kBar, 300}, {800 + kBar, 100}, {}},
        {L"layout-one-tree-lists", true, false, {400, 400 + kBar}, {}, {400, 400 + kBar}},
        {L"layout-two-trees-lists", true, true, {400, 300}, {400, 100}, {400, 400 + kBar}},
    };
    TestBrowser browser({.browseOptions = {"SHOW_META_INFO"}});
    browser->ToggleMetaInfo();
    browser->ShowTypeInfo(true);
    // The ratio is the lower tree's share in thousandths: 250 of 400 pixels gives 100 below and
    // 300 above.
    browser->SetSplitRatio(250);
    browser.Model().SetMarkState(browser.Reach(L"Project/Start-up/runs/Idle"), MarkState::Marked);
    browser.Show(800 + kBar, 400 + kBar);
    for (const auto& test : cases) {
        SCOPED_TRACE(std::wstring(test.name));
        ShowLists(browser, test.lists);
        browser->SetCanSplit(test.canSplit);
        const auto expectSize = [](const kit::Window& window, SIZE size) {
            EXPECT_EQ(std::pair(SizeOf(window).cx, SizeOf(window).cy), std::pair(size.cx, size.cy));
        };
        expectSize(TreeOf(browser), test.upper);
        expectSize(TreeOf(browser, Component::LowerTree), test.lower);
        expectSize(browser->Lists().Pane(), test.listPane);
        // With one tree the ratio reads 0, but the 250 is remembered, as the following cases with
        // two trees show.
        EXPECT_EQ(browser->GetSplitRatio(), test.canSplit ? 250 : 0);
        // Lets the window handle its waiting messages before the picture is taken.
        PumpMessages();
        SaveScreenshot(browser->Handle(), test.name);
    }
}

TEST(Layout, OneTreeAsTheHostAskedOrTheConfigurationSays) {
    const TestConfiguration oneTree({.treeOptions = {"ONE_TREE"}});
    TestBrowser browser;
    // Set before Open, which must not undo it.
    browser->SetCanSplit(false);
    browser.Open();
    browser.Show();
    EXPECT_FALSE(browser->IsCanSplit());
    EXPECT_EQ(SizeOf(TreeOf(browser, Component::LowerTree)).cy, 0);

    browser->SetCanSplit(true);
    EXPECT_GT(SizeOf(TreeOf(browser, Component::LowerTree)).cy, 0);
    // Two trees are allowed at this point, so it is the configuration's ONE_TREE that takes the
    // lower one away.
    EXPECT_EQ(browser->OpenStore(browser.Store().Get(), oneTree.Path()), Result::Ok);
    EXPECT_FALSE(browser->IsCanSplit());
    EXPECT_EQ(SizeOf(TreeOf(browser, Component::LowerTree)).cy, 0);
}

TEST(Layout, SettingsSavedWithOneTreeKeepTheProportionOfTwo) {
    TestBrowser saved;
    saved->SetSplitRatio(300);
    saved->SetCanSplit(false);
    // Taken while one tree is shown and the ratio reads 0; the settings must still contain 300.
    const std::wstring settings = saved->GetUserSettings();
    EXPECT_EQ(saved->GetSplitRatio(), 0);

    // The settings are restored once into a window with two trees and once into one with a single
    // tree. Both must show 300 as soon as two trees are allowed again.
    for (const bool oneTreeMeanwhile : {false, true}) {
        SCOPED_TRACE(oneTreeMeanwhile);
        TestBrowser restored;
        restored.Show();
        restored->SetCanSplit(!oneTreeMeanwhile);
        EXPECT_EQ(restored->SetUserSettings(settings), S_OK);
        restored->SetCanSplit(true);
        EXPECT_EQ(restored->GetSplitRatio(), 300);
        EXPECT_GT(SizeOf(TreeOf(restored, Component::LowerTree)).cy, 0);
    }
}

TEST(Layout, KeepsTheProportionsThatTheUserChoseThroughAnySize) {
    constexpr int kBar = kit::Splitter::kBarSize;
    TestBrowser browser;
    TestWindow& frame = browser.Show(800 + kBar, 400 + kBar);
    const POINT bar = CenterOf(browser->Handle(), browser->BarRect());
    // The bar between trees and lists starts in the middle, at 400 of 800. Dragged 200 to the
    // left, it gives the trees a quarter, so 100 of the later 400 pixels.
    Drag(bar, {bar.x - 200, bar.y});
    browser->SetSplitRatio(250);

    // Shrinks the browser to nothing. Proportions worked out again from the current pixels would
    // be lost here, so they have to be remembered.
    browser->Move({});
    frame.Resize(400 + kBar, 200 + kBar);
    EXPECT_EQ(SizeOf(TreeOf(browser)).cx, 100);
    EXPECT_EQ(SizeOf(TreeOf(browser)).cy, 150);
}

TEST(BrowserWindow, ShowsAllAgainWhenItIsCreatedAnew) {
    TestBrowser browser;
    browser.Show();
    browser.Model().SetMarkState(browser.Reach(L"Start-up/Idle"), MarkState::Marked);
    browser->SetAttributeListCaption(L"Chosen");
    ShowLists(browser, false);
    // The list is hidden when the window goes, and its own window must be destroyed all the same.
    const HWND hiddenList = browser->Lists().Pane().AttributeList().Handle();
    browser->Destroy();
    EXPECT_FALSE(IsWindow(hiddenList));

    // Mark, title and lists change while no window exists. The new window has to show them
    // together with what was set before, such as the caption and the first mark.
    browser.Model().SetMarkState(browser.Reach(L"Endurance/Night"), MarkState::Marked);
    browser->SetTitle(L"Lab");
    ShowLists(browser, true);
    browser.Show();
    const HWND tree = TreeOf(browser).Handle();
    const HWND list = browser->Lists().Pane().AttributeList().Handle();
    EXPECT_EQ(GetFocus(), tree);
    EXPECT_EQ(ListHeadings(tree), Texts{L"Lab"});
    // The branches that Reach has opened, before and after the window was destroyed, are open in
    // the new one.
    EXPECT_EQ(ListColumnTexts(tree, 0), (Texts{L"Engine lab", L"Empty", L"Endurance", L"Night", L"Start-up",
                                               L"Frost", L"Full load", L"Idle"}));
    EXPECT_EQ(ListHeadings(list).front(), L"Chosen");
    EXPECT_EQ(ListColumnTexts(list, 0), (Texts{L"Idle", L"Night"}));
}

TEST(BrowserWindow, TakesTheEditShortcutsFromItsPanes) {
    TestBrowser browser;
    browser.Show();
    PressKey(VK_DOWN);
    // For letters the virtual key code equals the capital's character code, so Q is expected as
    // "Key - 81 1".
    for (const WORD key : {L'C', L'V', L'X', L'Q'}) PressKey(key, {VK_CONTROL});
    const Texts keys = browser.Owner().Take({L"Key"});
    const auto reachedTheTree = [&](int key) {
        return std::count(keys.begin(), keys.end(), L"Key - " + std::to_wstring(key) + L" 1") > 0;
    };
    EXPECT_FALSE(reachedTheTree('C') || reachedTheTree('V') || reachedTheTree('X'));
    // Q proves that keys with Control do arrive at the tree; without it the absence of the other
    // three would say nothing.
    EXPECT_TRUE(reachedTheTree('Q'));
}

TEST(BrowserWindow, TellsTheUserOfANodeThatHasNoPlace) {
    TestBrowser browser;
    browser.Show();
    // A hit of the search that has not been reached through the tree.
    const NodeId hit = browser.Search(L"Run").front();
    Texts texts;
    EXPECT_TRUE(DriveDialog([&] { browser->ShowNode(hit, Component::UpperTree); },
                            [&](HWND box) {
                                // The texts are collected while the box is open, since its labels
                                // are gone afterwards. A message box can hold further static
                                // controls, such as its icon, so the message is searched for among
                                // them.
                                for (HWND label : VisibleDescendants(box, L"Static"))
                                    texts.push_back(kit::WindowText(label));
                                PressKey(VK_RETURN);
                            }));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"The instance could not be found in the tree!"), 1);
}

TEST(BrowserWindow, SurvivesWhateverTheOwnerDoesInsideAnEventOfAClick) {
    const std::function<void(TestBrowser&)> reactions[] = {
        [](TestBrowser& browser) { browser.Open(); },
        [](TestBrowser& browser) { browser->OpenStore(nullptr, L""); },
        [](TestBrowser& browser) { browser->RefreshNode(NodeId::None); },
        [](TestBrowser& browser) { browser->Destroy(); },
    };
    for (const std::wstring event : {L"Focus", L"Selected", L"DoubleClick", L"Read", L"Marked"}) {
        for (const auto& react : reactions) {
            SCOPED_TRACE(event);
            // Every pair of event and reaction gets its own browser, because a reaction may leave
            // it closed or destroyed.
            TestBrowser browser({.levels = {"Project", "runs", "channels"}});
            const NodeId idle = browser.Reach(L"Start-up/Idle");
            browser.Show();
            bool reacted = false;
            browser.Owner().onEvent = [&](const std::wstring& line) {
                // The exchange sets the flag before the reaction runs, so events raised by the
                // reaction do not start it again. The flag is reached only by lines of the wanted
                // event.
                if (line.starts_with(event) && !std::exchange(reacted, true)) react(browser);
            };
            const CInstTree& tree = browser->Trees().Tree(Component::UpperTree);
            DoubleClick(CenterOf(tree.Handle(), tree.LayoutOf(ToItem(idle)).label));
            // Supplies the event if the double click has not raised it: the space key marks the
            // run.
            if (!reacted) PressKey(VK_SPACE);
            // A pair whose event never came would pass without testing anything.
            EXPECT_TRUE(reacted);
            EXPECT_EQ(FindDisagreement(browser.Browser()), "");
        }
    }
}

}  // namespace
}  // namespace gorq::test
