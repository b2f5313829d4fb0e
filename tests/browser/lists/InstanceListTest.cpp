/*
 * Drives the attribute list, the search results and the property list of a shown browser with real
 * clicks, keys, drags and window messages. Marking or selecting instances in the model fills the
 * attribute list, a search fills the results, and the focus in a tree fills the property list.
 * Tests compare cells, selected rows, the focused row and the lines that a recording owner
 * collects. Taking those lines also empties the record, so tests take once before the step they
 * want to observe. Owners that act inside an event check that a list copes with changes made in
 * the middle of its own work.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "browser/menu/CMenuPointsCore.h"
#include "support/BrowserAgreement.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/Modal.h"
#include "support/Screenshot.h"
#include "support/TestBrowser.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

using Texts = std::vector<std::wstring>;

// Column indices as the lists number them. Dragging a heading changes the shown order but not
// these numbers.
constexpr int kSpeed = 2;
constexpr int kProjectName = 3;
constexpr int kStarted = 1;
constexpr int kHitsTab = 1;
constexpr int kPropertiesTab = 2;

// The search results hold Idle, Full load and Night; the attribute list starts empty.
class InstanceListTest : public testing::Test {
protected:
    InstanceListTest() {
        for (const Component list : {Component::AttributeList, Component::SearchList}) {
            Lists().SetColumns(list, {250, {{L"started", 300}, {L"speed", 200}, {L"project.name", 200}}});
        }
        browser_->SetContextMenuEnabled(true);
        browser_.Show(1000, 400);
        hits_ = browser_.Search(L"Run");
        // Throws away the events of the setup, so that a test's first Take holds just what the
        // test caused.
        browser_.Owner().Take();
    }

    // Runs after each test of this fixture, so a test can fail here although its own expectations
    // held.
    void TearDown() override { EXPECT_EQ(FindDisagreement(browser_.Browser()), ""); }

    CListController& Lists() { return browser_->Lists(); }
    ListView& Pane() { return Lists().Pane(); }
    CQuorbelList& Listed() { return Pane().AttributeList(); }
    CQuorbelList& Hits() { return Pane().SearchList(); }

    void ClickTab(int tab) { Click(TabPoint(Pane().Handle(), tab)); }
    static Texts Cells(const kit::List& list, int column = 0) {
        return ListColumnTexts(list.Handle(), column);
    }
    static POINT Cell(const kit::List& list, int row, int column = 0) {
        return ListCellPoint(list.Handle(), row, column);
    }
    static void ClickMark(const kit::List& list, int row) { Click(ListStateImagePoint(list.Handle(), row)); }
    static void ClickHeading(const kit::List& list, int column) {
        Click(ListHeadingPoint(list.Handle(), column));
    }
    static bool Choose(const kit::List& list, int row, const wchar_t* text) {
        return ChooseFromMenu([&] { RightClick(Cell(list, row)); }, text);
    }

    // Frost is marked separately because the search results do not hold it. Full load ends up in
    // row 1, which the tip and menu tests rely on.
    void ListAllRuns() {
        browser_.Model().SetMarkState(hits_, MarkState::Marked);
        browser_.Model().SetMarkState(browser_.Reach(L"Start-up/Frost"), MarkState::Marked);
        browser_.Owner().Take();
    }

    TestBrowser browser_;
    std::vector<NodeId> hits_;
};

TEST_F(InstanceListTest, ListsMarkedAndSelectedInstancesWithTheirAttributes) {
    browser_.Model().SetMarkState(browser_.Reach(L"Start-up/Frost"), MarkState::Marked);
    browser_.Model().SetSelection(std::vector{browser_.Reach(L"Endurance/Night")});

    EXPECT_EQ(ListHeadings(Listed().Handle()), (Texts{L"Runs", L"started", L"speed", L"name"}));
    EXPECT_EQ(Cells(Listed()), (Texts{L"Frost", L"Night"}));
    EXPECT_EQ(Cells(Listed(), kStarted)[0], L"02/01/2004 06:30:00");
    EXPECT_EQ(Cells(Listed(), kProjectName), (Texts{L"Start-up", L"Endurance"}));
    // Frost is listed because it is marked and Night because it is selected in the tree. The state
    // images keep the two apart.
    EXPECT_EQ(Listed().StateImage(0), 3);
    EXPECT_EQ(Listed().StateImage(1), 2);
    PumpMessages();
    SaveScreenshot(browser_->Handle(), L"lists-attributes");
}

TEST_F(InstanceListTest, TabsComeAndGoWithTheConfiguration) {
    ClickTab(kHitsTab);
    EXPECT_TRUE(IsWindowVisible(Hits().Handle()));
    EXPECT_FALSE(IsWindowVisible(Listed().Handle()));
    EXPECT_EQ(ListHeadings(Hits().Handle())[0], L"Search results");

    browser_->ShowSearchList(false);
    browser_->ShowPropertyList(false);
    // The results tab was in front when it was taken away, and the attribute list has to come
    // forward without a click.
    EXPECT_TRUE(IsWindowVisible(Listed().Handle()));
    // Hides the last of the three lists, and the pane goes with it. The results are kept meanwhile
    // and show again below without a new search.
    browser_->ShowAttributeList(false);
    EXPECT_FALSE(IsWindowVisible(Pane().Handle()));
    browser_->ShowSearchList(true);
    EXPECT_TRUE(IsWindowVisible(Hits().Handle()));
    EXPECT_EQ(Cells(Hits()), (Texts{L"Idle", L"Full load", L"Night"}));
}

TEST_F(InstanceListTest, TheSearchResultsKeepTheHostsCaptionWithTheFiltersMark) {
    const auto heading = [&] { return ListHeadings(Hits().Handle())[0]; };
    browser_->SetSearchListCaption(L"Hits");
    EXPECT_EQ(heading(), L"Hits");
    browser_.Search(L"Run");
    EXPECT_EQ(heading(), L"Hits");
    browser_->Filters().SetFilterActive(true);
    // The mark is put before the caption in the heading alone; the caption that the host reads
    // back stays as it was set.
    EXPECT_EQ(heading(), L"(F*)Hits");
    browser_->RefreshNode(NodeId::None);
    EXPECT_EQ(heading(), L"(F*)Hits");
    EXPECT_EQ(browser_->GetSearchListCaption(), L"Hits");
    // An empty caption brings the default heading back.
    browser_->SetSearchListCaption(L"");
    EXPECT_EQ(heading(), L"(F*)Search results");
    browser_->Filters().SetFilterActive(false);
    EXPECT_EQ(heading(), L"Search results");
}

TEST_F(InstanceListTest, AMarkBoxTogglesItsRowOrAllSelectedRows) {
    ClickTab(kHitsTab);
    // Row 1 is not selected, so its box changes that row alone.
    ClickMark(Hits(), 1);
    EXPECT_EQ(browser_.Marked(), Texts{L"Full load"});

    Click(Cell(Hits(), 0));
    Click(Cell(Hits(), 2), {VK_CONTROL});
    // Row 2 is selected together with row 0, so one box marks both. The click on row 1 after it
    // changes row 1 alone and leaves the selection as it is.
    ClickMark(Hits(), 2);
    EXPECT_EQ(browser_.Marked(), (Texts{L"Full load", L"Idle", L"Night"}));
    ClickMark(Hits(), 1);
    EXPECT_EQ(browser_.Marked(), (Texts{L"Idle", L"Night"}));
    EXPECT_EQ(Hits().SelectedRows(), (std::vector{0, 2}));
    SaveScreenshot(browser_->Handle(), L"lists-search-results");

    browser_.Owner().Take();
    PressKey(VK_SPACE);
    // The marks change before the key is reported; 32 is the code of VK_SPACE.
    EXPECT_EQ(browser_.Owner().Take({L"Unmarked", L"Key"}),
              (Texts{L"Unmarked Idle", L"Unmarked Night", L"Key Idle 32 8"}));
}

TEST_F(InstanceListTest, ADoubleClickOnAMarkBoxChangesOnlyTheInstanceThatItPointsAt) {
    ListAllRuns();
    Texts marked = browser_.Marked();
    // The first click unmarks row 1, which leaves the list at once and lets another row move under
    // the pointer. The second click must not unmark that one too.
    std::erase(marked, Cells(Listed())[1]);
    DoubleClick(ListStateImagePoint(Listed().Handle(), 1));
    EXPECT_EQ(browser_.Marked(), marked) << "the row that moved under the pointer stays marked";

    ClickTab(kHitsTab);
    DoubleClick(ListStateImagePoint(Hits().Handle(), 0));
    const Texts after = browser_.Marked();
    // Compared as sets because unmarking and marking again may change the order of the marks.
    EXPECT_EQ(std::set(after.begin(), after.end()), std::set(marked.begin(), marked.end()))
        << "a row that stays changes twice, as in the trees";
}

TEST_F(InstanceListTest, TheOwnerHearsOfEachMoveOfTheFocusOnce) {
    ClickTab(kHitsTab);
    Click(Cell(Hits(), 0));
    PressKey(VK_DOWN);
    Click(Cell(Hits(), 2), {VK_SHIFT});
    ClickHeading(Hits(), 0);
    // Three lines for four actions: a sort moves the rows, but the focus stays on Night, so it is
    // not reported again.
    EXPECT_EQ(browser_.Owner().Take({L"Focus"}),
              (Texts{L"Focus Idle 8", L"Focus Full load 8", L"Focus Night 8"}));
    EXPECT_FALSE(Pane().PropertyList().GetElement()) << "the property list follows the trees only";

    browser_->SetMultipleSelection(false);
    // Switching to single selection drops what was selected. Control and a click then replace the
    // selection instead of adding to it.
    EXPECT_EQ(Hits().SelectedRows(), std::vector<int>{});
    Click(Cell(Hits(), 0));
    Click(Cell(Hits(), 2), {VK_CONTROL});
    EXPECT_EQ(Hits().SelectedRows(), std::vector{2});
}

// The owner hears of the focus while a click or a key selects, and may allow one row at a time by then.
TEST_F(InstanceListTest, WhatWouldAddToTheSelectionSelectsAloneOnceTheOwnerAllowsOneAtATime) {
    ClickTab(kHitsTab);
    // Each action would leave more than one row selected if it went by the mode that held when it
    // began.
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Control and a click", [&] { Click(Cell(Hits(), 2), {VK_CONTROL}); }},
        {"Shift and a click", [&] { Click(Cell(Hits(), 2), {VK_SHIFT}); }},
        {"Control, Shift and a click",
         [&] {
             Click(Cell(Hits(), 2), {VK_CONTROL, VK_SHIFT});
         }},
        {"Shift and Down", [&] { PressKey(VK_DOWN, {VK_SHIFT}); }},
        {"a rectangle that passes the focused row",
         [&] { Drag(CenterOf(Hits().Handle()), Cell(Hits(), 0), {}, [&] { MoveMouse(Cell(Hits(), 1)); }); }},
    };
    for (const auto& [what, act] : cases) {
        // Switched on again for each case, because the owner switched it off during the one
        // before.
        browser_->SetMultipleSelection(true);
        Click(Cell(Hits(), 0));
        browser_.Owner().onEvent = [&](const std::wstring& line) {
            // Takes multiple selection away while the click or key is still being handled, between
            // the move of the focus and the end of the selecting.
            if (line.starts_with(L"Focus")) browser_->SetMultipleSelection(false);
        };
        act();
        browser_.Owner().onEvent = nullptr;
        EXPECT_LE(Hits().SelectedRows().size(), 1U) << what;
        // Asks the control as well as the list, since a host may count the selected rows through
        // either.
        EXPECT_LE(SendMessageW(Hits().Handle(), LVM_GETSELECTEDCOUNT, 0, 0), 1) << what;
    }

    // Nor does a host that selects through the control before any input has followed the switch.
    browser_->SetMultipleSelection(true);
    Click(Cell(Hits(), 0));
    browser_->SetMultipleSelection(false);
    LVITEMW change = {.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
    // Two separate requests in single selection: the second must replace row 0, not join it.
    for (const WPARAM row : {0, 1})
        SendMessageW(Hits().Handle(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(Hits().SelectedRows(), std::vector{1});
}

// The list holds its selection itself, and answers a host that reads or changes it through the control.
TEST_F(InstanceListTest, ClicksKeysAndHostsSelectAsInThePlatformsList) {
    ClickTab(kHitsTab);
    using State = std::pair<std::vector<int>, int>;
    const auto clickRow = [&](int row, std::initializer_list<WORD> keys = {}) {
        Click(Cell(Hits(), row), keys);
    };
    const auto rightClickRow = [&](int row, int column = 0) {
        ReadMenu([&] { RightClick(Cell(Hits(), row, column)); });
    };
    // The steps run in this order and each starts from the state that the one before left, so a
    // step that is inserted or moved changes what the later ones should expect. The anchor is not
    // part of the state, but later steps reveal it: Control and Space on row 2 make that row the
    // anchor, so Shift and Up select rows 1 and 2.
    const struct {
        const char* what;
        std::function<void()> act;
        State expected;
    } steps[] = {
        {"a click", [&] { clickRow(1); }, {{1}, 1}},
        {"Control and a click", [&] { clickRow(2, {VK_CONTROL}); }, {{1, 2}, 2}},
        {"a click on a selected row", [&] { clickRow(1); }, {{1}, 1}},
        {"Shift and a click", [&] { clickRow(0, {VK_SHIFT}); }, {{0, 1}, 0}},
        {"a right click on a selected row", [&] { rightClickRow(1); }, {{0, 1}, 1}},
        {"Control and Down", [&] { PressKey(VK_DOWN, {VK_CONTROL}); }, {{0, 1}, 2}},
        {"Control and Space", [&] { PressKey(VK_SPACE, {VK_CONTROL}); }, {{0, 1, 2}, 2}},
        {"Shift and Up", [&] { PressKey(VK_UP, {VK_SHIFT}); }, {{1, 2}, 1}},
        {"a click beside the rows", [&] { Click(CenterOf(Hits().Handle())); }, {{}, 1}},
        {"a rectangle drawn from beside the rows",
         [&] {
             // Starts below the rows and ends on row 1, so the rectangle also covers row 2. The
             // picture is taken while the button is still down.
             Drag(CenterOf(Hits().Handle()), Cell(Hits(), 1), {},
                  [&] { SaveScreenshot(browser_->Handle(), L"lists-rectangle"); });
         },
         {{1, 2}, 1}},
        {"a click, then Control and a rectangle",
         [&] {
             clickRow(0);
             // Control keeps the selected row 0 and adds row 2, which the rectangle touches. Row 1
             // stays out, and the focus does not move.
             Drag(CenterOf(Hits().Handle()), Cell(Hits(), 2), {VK_CONTROL});
         },
         {{0, 2}, 0}},
        {"typing a label's beginning", [&] { TypeText(L"n"); }, {{2}, 2}},
        {"a right click on another row's value", [&] { rightClickRow(0, kSpeed); }, {{0}, 0}},
        {"Page Down", [&] { PressKey(VK_NEXT); }, {{2}, 2}},
        {"Shift and a click above", [&] { clickRow(0, {VK_SHIFT}); }, {{0, 1, 2}, 0}},
        {"Control and Space that deselect, and keep the anchor",
         [&] { PressKey(VK_SPACE, {VK_CONTROL}); },
         {{1, 2}, 0}},
        {"Shift and Down", [&] { PressKey(VK_DOWN, {VK_SHIFT}); }, {{1, 2}, 1}},
    };
    for (const auto& step : steps) {
        step.act();
        // The last two steps show a kept anchor: it is row 2, the focus is on row 0, and Shift and
        // Down select from row 2 to row 1. An anchor moved to row 0 would give rows 0 and 1.
        EXPECT_EQ(State(Hits().SelectedRows(), Hits().FocusedRow()), step.expected) << step.what;
    }

    const HWND list = Hits().Handle();
    clickRow(0);
    clickRow(2, {VK_SHIFT});
    browser_.Owner().Take();
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 3);
    // The search starts after the row given, so row 0 is passed over although it is selected.
    // Starting at -1, as in the search for the focus below, takes in the first row.
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, 0, LVNI_SELECTED), 1);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, 0, LVNI_BELOW | LVNI_SELECTED), 1)
        << "the control asks the rows";
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 2, LVIS_SELECTED | LVIS_FOCUSED),
              LVIS_SELECTED | LVIS_FOCUSED);
    LVITEMW change = {.state = 0, .stateMask = LVIS_SELECTED};
    // Row -1 stands for all rows. The mask names the selected state alone, so the zero state
    // clears the selection and leaves the focus.
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(Hits().SelectedRows(), std::vector<int>{});
    change = {.state = LVIS_SELECTED | LVIS_FOCUSED, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(State(Hits().SelectedRows(), Hits().FocusedRow()), State({1}, 1));
    // Setting the selection and the focus with one message reports one move of the focus.
    EXPECT_EQ(browser_.Owner().Take({L"Focus"}), Texts{L"Focus Full load 8"});
    change = {.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(Hits().SelectedRows(), (std::vector{0, 1, 2})) << "all rows, as the control selects them";
}

TEST_F(InstanceListTest, SortsByValueTypeAndTheSelectionStaysWithItsRows) {
    ListAllRuns();
    Click(Cell(Listed(), 0));
    ClickHeading(Listed(), kSpeed);
    EXPECT_EQ(Cells(Listed()), (Texts{L"Night", L"Idle", L"Frost", L"Full load"}));
    ClickHeading(Listed(), kStarted);
    // A second click on the same heading reverses the order, which puts Frost with the latest
    // start first.
    ClickHeading(Listed(), kStarted);
    EXPECT_EQ(Cells(Listed()), (Texts{L"Frost", L"Full load", L"Idle", L"Night"}));
    // Idle was clicked in row 0; its selection went along to row 2.
    EXPECT_EQ(Listed().SelectedRows(), std::vector{2});

    // Unmarks Frost, which leaves the list. Idle moves up from row 2 to row 1, and both the
    // selection and the focus have to move with it.
    ClickMark(Listed(), 0);
    EXPECT_EQ(Cells(Listed()), (Texts{L"Full load", L"Idle", L"Night"}));
    EXPECT_EQ(Listed().SelectedRows(), std::vector{1});
    EXPECT_EQ(Listed().FocusedRow(), 1);

    Click(Cell(Listed(), 0), {VK_CONTROL});
    ClickHeading(Listed(), kStarted);
    // Full load in row 0 and Idle in row 1 are selected when the order turns round; they end up in
    // rows 2 and 1.
    EXPECT_EQ(Listed().SelectedRows(), (std::vector{1, 2}));
}

// Cells that show alike sort by their values: a real that holds more digits than it shows, a time within its
// second. Rows that tied would keep their order, which is the opposite here.
TEST(InstanceList, CellsThatShowAlikeSortByTheirValues) {
    std::string store = LabStoreJson(R"(
      "Project": [{"id": 1, "name": "P", "runs": ["ColdRun:1", "Run:2", "Run:3"]}],
      "Run": [
        {"id": 2, "name": "Plain", "started": "2003-12-24T10:05:09.75", "load": 0.1, "project": "Project:1"},
        {"id": 3, "name": "Early", "started": "2003-12-24T10:05:08", "load": 0.09, "project": "Project:1"}],
      "ColdRun": [
        {"id": 1, "name": "Cold", "started": "2003-12-24T10:05:09.25", "load": 0.1, "project": "Project:1"}])");
    // Gives Run a load in double precision; the replacement below gives ColdRun one in single
    // precision, so one column compares two types.
    store = Replaced(store, R"({"name": "speed", "type": "i32"})",
                     R"({"name": "speed", "type": "i32"}, {"name": "load", "type": "r64"})");
    // It holds the nearest single-precision number, 0.100000001490116...
    store = Replaced(store, R"({"name": "ambient", "type": "r64"})", R"({"name": "load", "type": "r32"})");
    TestBrowser browser(ConfigurationOptions{.attributesToList = {"started", "load"}}, store);
    browser.Show();
    // Marks Cold before Plain, so a sort that took their equal texts for a tie would leave Cold
    // first.
    browser.Model().SetMarkState(
        std::vector{browser.Reach(L"P/Cold"), browser.Reach(L"P/Plain"), browser.Reach(L"P/Early")},
        MarkState::Marked);
    CQuorbelList& list = browser->Lists().Pane().AttributeList();
    const auto column = [&](int shown) { return ListColumnTexts(list.Handle(), shown); };
    ASSERT_EQ(column(0), (Texts{L"Cold", L"Plain", L"Early"}));
    ASSERT_EQ(column(kStarted),
              (Texts{L"12/24/2003 10:05:09", L"12/24/2003 10:05:09", L"12/24/2003 10:05:08"}));
    ASSERT_EQ(column(2), (Texts{L"0.1", L"0.1", L"0.09"}));

    list.SortItems(2, false);
    // The double 0.1 is smaller than the single-precision 0.100000001490116, so Plain comes before
    // Cold.
    EXPECT_EQ(column(0), (Texts{L"Early", L"Plain", L"Cold"})) << "by real";
    list.SortItems(kStarted, false);
    // Cold started at 9.25 seconds and Plain at 9.75, though both show 09.
    EXPECT_EQ(column(0), (Texts{L"Early", L"Cold", L"Plain"})) << "by time";
    list.SortItems(kStarted, true);
    EXPECT_EQ(column(0), (Texts{L"Plain", L"Cold", L"Early"})) << "by time, descending";
}

TEST_F(InstanceListTest, ADraggedColumnChangesTheTieBreaksAndOutlivesTheWindow) {
    ListAllRuns();
    const POINT target = ListHeadingPoint(Listed().Handle(), kSpeed);
    // Lets go 30 pixels left of the middle of the speed heading, so that the name column lands in
    // front of speed.
    Drag(ListHeadingPoint(Listed().Handle(), kProjectName), {target.x - 30, target.y});
    ASSERT_EQ(ListHeadings(Listed().Handle()), (Texts{L"Runs", L"started", L"name", L"speed"}));
    ClickHeading(Listed(), kProjectName);
    // Night comes first through Endurance. The other three tie on Start-up, and speed, now
    // standing right of name, puts Idle before Frost and Full load.
    EXPECT_EQ(Cells(Listed()), (Texts{L"Night", L"Idle", L"Frost", L"Full load"}));

    browser_->Destroy();
    // Read after the window is gone, so the order and the widths must have been taken over while
    // it was being destroyed.
    const ListColumns saved = Lists().GetColumns(Component::AttributeList);
    // Not exact, because the share is turned into whole pixels and back again.
    EXPECT_NEAR(saved.zeroWidth, 250, 3);
    EXPECT_EQ(saved.columns.at(1).name.View(), L"project.name");
    browser_.Show(1000, 400);
    EXPECT_EQ(ListHeadings(Listed().Handle()), (Texts{L"Runs", L"started", L"name", L"speed"}));
}

TEST_F(InstanceListTest, ATipNamesThePathAndValueOfTheCellUnderTheMouse) {
    ListAllRuns();
    const auto tipAt = [&](int row, int column, const std::wstring& text) {
        MoveMouse(Cell(Listed(), row, column));
        // A tip comes up after a delay and needs its messages handled, so the test pumps until the
        // text fits. No visible tip counts as an empty text.
        return PumpUntil([&] {
            const std::vector<HWND> tips = VisiblePopups(TOOLTIPS_CLASSW);
            return (tips.empty() ? L"" : kit::WindowText(tips.front())) == text;
        });
    };
    EXPECT_TRUE(tipAt(0, kProjectName, L"project.name = Start-up"));
    SaveScreenshot(browser_->Handle(), L"lists-tip");
    EXPECT_TRUE(tipAt(1, kSpeed, L"speed = 6000"));
    EXPECT_TRUE(tipAt(1, 0, L""));
}

TEST_F(InstanceListTest, TheMenuOffersWhatFitsTheRowAndTheConfiguration) {
    ListAllRuns();
    // The click lands on the speed cell, yet the menu belongs to the whole row, as the owner's
    // line for Full load shows.
    const auto onRow = ReadMenu([&] { RightClick(Cell(Listed(), 1, kSpeed)); });
    ASSERT_TRUE(onRow);
    EXPECT_EQ(onRow->entries, (std::vector<MenuEntry>{{L"Attributes...", 32769},
                                                      {},
                                                      {L"Display in top tree", 32773},
                                                      {L"Display in bottom tree", 32774},
                                                      {L"Display selected instances", 32806, true, true},
                                                      {},
                                                      {L"Properties", 40002},
                                                      {},
                                                      {L"Find...", 32811}}));
    // Beside the rows, commands that need an instance stay in the menu but are disabled, and the
    // owner is told of no instance.
    const auto offRows = ReadMenu([&] { RightClick(CenterOf(Listed().Handle())); });
    for (const wchar_t* text : {L"Display in top tree", L"Display in bottom tree", L"Properties"}) {
        EXPECT_FALSE(offRows.value().Entry(text).enabled);
    }
    EXPECT_EQ(browser_.Owner().Take({L"Menu"}), (Texts{L"Menu Full load 4", L"Menu - 4"}));

    browser_->SetSelectType(L"_no");
    browser_->ShowPropertyList(false);
    // The select type takes the Attributes entry away, and the hidden property list takes
    // Properties.
    EXPECT_EQ(ReadMenu([&] { RightClick(CenterOf(Listed().Handle())); }).value().Texts(),
              (Texts{L"Display in top tree", L"Display in bottom tree", L"Display selected instances", L"",
                     L"Find..."}));

    browser_.Owner().Take();
    browser_->SetContextMenuEnabled(false);
    EXPECT_FALSE(ReadMenu([&] { RightClick(CenterOf(Listed().Handle())); }));
    // With the menu switched off the owner is not even asked about it.
    EXPECT_EQ(browser_.Owner().Take(), Texts{});
}

TEST_F(InstanceListTest, MenuCommandsShowTheInstanceItsPropertiesAndTheMarkedOnes) {
    browser_.Expand(L"");
    browser_.Model().SetMarkState(hits_[0], MarkState::Marked);
    ClickTab(kHitsTab);
    ASSERT_TRUE(Choose(Hits(), 2, L"Display in bottom tree"));
    // Night lies in a project that was not expanded, so the command opens Endurance on the way to
    // it and leaves Start-up closed.
    EXPECT_EQ(browser_.Rows(Component::LowerTree),
              (Texts{L"Empty", L"Endurance", L" Night *", L" Continue...", L"Start-up"}));
    ASSERT_TRUE(Choose(Hits(), 2, L"Display selected instances"));
    EXPECT_EQ(Cells(Listed()), Texts{L"Night"});

    ASSERT_TRUE(Choose(Hits(), 0, L"Properties"));
    const CPropertyList& properties = Pane().PropertyList();
    ASSERT_TRUE(IsWindowVisible(properties.Handle()));
    EXPECT_EQ(ListHeadings(properties.Handle())[1], L"Idle (Run)");
    // The menu of the property list has fewer entries, but the tree commands still act on the
    // instance that it shows.
    EXPECT_EQ(ReadMenu([&] { RightClick(Cell(properties, 0)); }).value().Texts(),
              (Texts{L"Display in top tree", L"Display in bottom tree", L"", L"Find..."}));
    ASSERT_TRUE(Choose(properties, 0, L"Display in top tree"));
    EXPECT_EQ(browser_.Selected().back(), L"Idle");
    SaveScreenshot(browser_->Handle(), L"lists-properties");
}

TEST_F(InstanceListTest, APointThatTheOwnerAddedGoesBackToItWithTheRow) {
    struct AddingOwner : RecordingOwner {
        void NotifyContextMenu(const BrowserNode*, CMenuPointsCore& points, bool&, Component) override {
            points.AddPoint(L"Export", 9);
        }
    } owner;
    browser_->SetOwner(&owner);
    ClickTab(kHitsTab);
    EXPECT_TRUE(Choose(Hits(), 1, L"Export"));
    // The owner is local to the test while browser_ lives on into TearDown, so it is taken away
    // before it is destroyed.
    browser_->SetOwner(nullptr);
    // The 9 is the number under which the owner added its point; Full load is the instance in the
    // clicked row.
    EXPECT_EQ(owner.Take({L"MenuPoint"}), Texts{L"MenuPoint Full load 9 8"});
}

TEST_F(InstanceListTest, AnInstanceWithoutAPlaceInTheTreeGetsAMessage) {
    browser_.Expand(L"");
    // The run now has no project, so no path in the tree leads to it, though a search still finds
    // it.
    browser_.Store().File().Write(LabStoreJson(R"("Run": [{"id": 7, "name": "Idle"}])"));
    browser_->RefreshNode(NodeId::None);
    ClickTab(kHitsTab);
    ASSERT_EQ(Cells(Hits()), Texts{L"Idle"});
    const size_t nodes = browser_.Model().CountNodes();

    // The command does not return while the message box is open, so the second function reads the
    // text and closes the box.
    EXPECT_TRUE(DriveDialog([&] { Choose(Hits(), 0, L"Display in top tree"); },
                            [](HWND box) {
                                EXPECT_EQ(kit::WindowText(VisibleDescendants(box, L"Static").back()),
                                          L"The instance could not be found in the tree!");
                                Click(GetDlgItem(box, IDOK));
                            }));
    // A search for a place that fails must not leave nodes behind in the tree.
    EXPECT_EQ(browser_.Model().CountNodes(), nodes);
}

TEST_F(InstanceListTest, ThePropertyListFollowsTheKeyboardInATreeAndARefresh) {
    browser_.Expand(L"");
    ClickTab(kPropertiesTab);
    const auto heading = [&] { return ListHeadings(Pane().PropertyList().Handle())[1]; };
    browser_->Focus();
    PressKey(VK_END);
    EXPECT_EQ(heading(), L"Start-up (Project)");

    browser_.Store().File().Write(Replaced(SmallStoreJson(), "Start-up", "Take-off"));
    browser_->RefreshNode(NodeId::None);
    // The list keeps its instance through the refresh and takes on its new name.
    EXPECT_EQ(heading(), L"Take-off (Project)");
    PressKey(VK_HOME);
    // The first row of the tree is no instance, so the heading is left without a name.
    EXPECT_EQ(heading(), L"");
}

TEST_F(InstanceListTest, RowsOfInstancesThatLeftTheStoreUnannouncedShowNoValues) {
    ListAllRuns();
    browser_.Store().File().Write(LabStoreJson(R"("Run": [{"id": 8, "name": "Full load", "speed": 5}])"));
    // Refreshes the store directly, so the browser does not learn that three runs are gone until
    // RefreshNode below.
    browser_.Store().Get()->Refresh();

    ClickHeading(Listed(), kSpeed);
    // The rows remain but have nothing to show. Empty values sort before the 5 of the run that is
    // still there.
    EXPECT_EQ(Cells(Listed(), kSpeed), (Texts{L"", L"", L"", L"5"}));
    browser_->RefreshNode(NodeId::None);
    EXPECT_EQ(Cells(Listed()), Texts{L"Full load"});
}

TEST_F(InstanceListTest, SurvivesAnOwnerWhoReopensTheStoreOrDestroysTheWindowInsideAnEvent) {
    const struct {
        const wchar_t* event;
        std::function<void()> cause;
    } cases[] = {
        {L"Focus", [&] { Click(Cell(Hits(), 1)); }}, {L"Focus", [&] { PressKey(VK_DOWN); }},
        {L"Key", [&] { PressKey(VK_END); }},         {L"Marked", [&] { PressKey(VK_SPACE); }},
        {L"Marked", [&] { ClickMark(Hits(), 2); }},  {L"Menu", [&] { Choose(Hits(), 0, L"Properties"); }},
    };
    for (const bool destroy : {false, true}) {
        for (const auto& test : cases) {
            // Each round starts from a newly opened store, because the previous one reopened it
            // and may have destroyed the window.
            browser_.Open();
            browser_.Search(L"Run");
            if (!browser_->Handle()) browser_.Show();
            ClickTab(kHitsTab);
            // Done before the handler is set, so the Focus event of this click does not count as
            // the one awaited.
            Click(Cell(Hits(), 0));
            bool happened = false;
            browser_.Owner().onEvent = [&](const std::wstring& line) {
                // Acts on the first matching event alone; reopening the store may raise more
                // events while this one is still running.
                if (!line.starts_with(test.event) || std::exchange(happened, true)) return;
                browser_.Open();
                if (destroy) browser_->Destroy();
            };
            test.cause();
            browser_.Owner().onEvent = nullptr;

            EXPECT_TRUE(happened) << test.event;
            // Reopening empties the results, and the interrupted action must not put rows or tree
            // nodes back when it continues.
            EXPECT_EQ(Cells(Hits()), Texts{}) << test.event;
            EXPECT_EQ(browser_.Rows(), Texts{}) << test.event;
        }
    }
}

TEST(InstanceList, ColumnsStartFiftyPixelsWideWithTheirImagesRightOfTheTitles) {
    TestBrowser browser;
    browser.Show();
    browser.Model().SetMarkState(browser.Search(L"Run"), MarkState::Marked);
    const CQuorbelList& list = browser->Lists().Pane().AttributeList();
    ASSERT_GT(list.ColumnCount(), 1);
    for (int column = 0; column < list.ColumnCount(); ++column) {
        LVCOLUMNW shown = {.mask = LVCF_FMT | LVCF_WIDTH};
        list.Send(LVM_GETCOLUMNW, column, &shown);
        EXPECT_EQ(shown.cx, 50);
        // The first column is the exception: its image is not moved to the right of the title.
        EXPECT_EQ((shown.fmt & LVCFMT_BITMAP_ON_RIGHT) != 0, column > 0);
    }
    EXPECT_LT(SendMessageW(list.Header(), HDM_GETBITMAPMARGIN, 0, 0), 3) << "the titles need the room";
    SaveScreenshot(browser->Handle(), L"lists-first-widths");
}

TEST(InstanceList, AListThatShrinksScrollsBackToItsRows) {
    TestBrowser browser(ConfigurationOptions{}, BigStoreJson(500));
    browser.Show();
    const std::vector<NodeId> runs = browser.Search(L"Run");
    browser.Model().SetMarkState(runs, MarkState::Marked);
    const CQuorbelList& list = browser->Lists().Pane().AttributeList();
    list.Focus();
    // Scrolls to the last of 500 rows and selects it.
    PressKey(VK_END);

    browser.Model().SetMarkState(std::span(runs).subspan(3), MarkState::Unmarked);
    PumpMessages();

    EXPECT_EQ(list.RowCount(), 3);
    // Only three rows are left, so a view that stayed at its old place would start below them. The
    // selected row left as well, which empties the selection.
    EXPECT_EQ(list.Send(LVM_GETTOPINDEX), 0);
    EXPECT_EQ(list.SelectedRows(), std::vector<int>{});
}

// One project with the runs of these ids, each named after its id.
std::string RunsJson(const std::vector<int>& ids) {
    std::string references;
    std::string runs;
    for (const int id : ids) {
        // Taken before references grows, so it is empty for the first id only and serves both
        // strings.
        const std::string separator = references.empty() ? "" : ", ";
        references += separator + "\"Run:" + std::to_string(id) + '"';
        runs += separator + R"({"id": )" + std::to_string(id) + R"(, "name": "Run )" + std::to_string(id) +
                R"(", "speed": )" + std::to_string(id) + R"(, "project": "Project:1"})";
    }
    return LabStoreJson(R"("Project": [{"id": 1, "name": "Lab", "runs": [)" + references +
                        R"(]}], "Run": [)" + runs + "]");
}

// Includes both ends: Numbers(3, 10) gives the eight rows from 3 to 10.
std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

// A shown browser in multiple-selection mode whose attribute list holds every run, all marked.
struct MarkedRuns {
    // The count is turned into the JSON of a store, which goes on to the constructor that does the
    // work.
    explicit MarkedRuns(int count) : MarkedRuns(std::string(BigStoreJson(count))) {}
    explicit MarkedRuns(const std::string& storeJson) : browser(ConfigurationOptions{}, storeJson) {
        browser->SetMultipleSelection(true);
        browser.Show();
        runs = browser.Search(L"Run");
        browser.Model().SetMarkState(runs, MarkState::Marked);
    }

    CQuorbelList& List() { return browser->Lists().Pane().AttributeList(); }
    // Gives nodes instead of row numbers, because sorting and removing change a node's row but not
    // its id.
    std::set<NodeId> Selected() {
        std::set<NodeId> nodes;
        for (const int row : List().SelectedRows()) nodes.insert(NodeId{List().Rows().At(row)->key});
        return nodes;
    }

    TestBrowser browser;
    std::vector<NodeId> runs;
};

// Twelve runs, "Run 1" in row 0 to "Run 12" in row 11, all in sight.
struct TwelveRuns : MarkedRuns {
    TwelveRuns() : MarkedRuns(RunsJson(Numbers(1, kCount))) {
        // The keys in the tests go to the window that has the focus.
        List().Focus();
        PumpMessages();
    }

    POINT Cell(int row) { return ListCellPoint(List().Handle(), row); }
    // The rows of these runs leave the list at a refresh.
    void Remove(std::initializer_list<int> ids) {
        // Starts from all twelve runs on each call, so a second call would bring back the runs
        // that the first removed.
        std::vector<int> kept = Numbers(1, kCount);
        std::erase_if(kept, [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
        browser.Store().File().Write(RunsJson(kept));
        browser->RefreshNode(NodeId::None);
        PumpMessages();
    }
    // Hides the function of the same name in MarkedRuns and gives row numbers, not nodes.
    std::vector<int> Selected() { return List().SelectedRows(); }

    static constexpr int kCount = 12;
};

TEST(InstanceList, TheRowThatTakesTheFocusedRowsPlaceGetsTheFocus) {
    // Whatever removes the focused row, the row that moves into its place takes the focus. For row
    // 11 there is none below, so the focus goes up to row 10.
    const struct {
        const char* what;
        int focused;
        std::function<void(TwelveRuns&)> remove;
        int expectedFocus;
    } cases[] = {
        {"a mark box", 5, [](TwelveRuns& runs) { Click(ListStateImagePoint(runs.List().Handle(), 5)); }, 5},
        {"Space", 5, [](TwelveRuns&) { PressKey(VK_SPACE); }, 5},
        {"a refresh", 5, [](TwelveRuns& runs) { runs.Remove({6}); }, 5},
        {"a refresh, for the last row", 11, [](TwelveRuns& runs) { runs.Remove({12}); }, 10},
    };
    for (const auto& test : cases) {
        // A new browser for each case, since each one removes a run.
        TwelveRuns runs;
        Click(runs.Cell(test.focused));
        test.remove(runs);
        EXPECT_EQ(runs.List().RowCount(), TwelveRuns::kCount - 1) << test.what;
        EXPECT_EQ(runs.List().FocusedRow(), test.expectedFocus) << test.what;
        PressKey(VK_DOWN);
        // Down moves on from the new focus, so row 6 is selected after 5. With 11 rows left the
        // last is 10, where Down stays: min(10 + 1, 12 - 2) is 10.
        EXPECT_EQ(runs.Selected(), std::vector{std::min(test.expectedFocus + 1, TwelveRuns::kCount - 2)})
            << test.what;
    }
}

// Rows 3 to 8 are selected from row 3; what keeps row 3 the row from which Shift and a click select?
TEST(InstanceList, TheAnchorStaysWhereThePlatformsListKeepsIt) {
    const struct {
        const char* what;
        std::function<void(TwelveRuns&)> act;
    } cases[] = {
        {"a right click on a selected row",
         [](TwelveRuns& runs) { ReadMenu([&] { RightClick(runs.Cell(5)); }); }},
        {"Shift and a right click",
         [](TwelveRuns& runs) { ReadMenu([&] { RightClick(runs.Cell(11), {VK_SHIFT}); }); }},
        {"Control and a right click",
         [](TwelveRuns& runs) { ReadMenu([&] { RightClick(runs.Cell(1), {VK_CONTROL}); }); }},
        {"a drag from a selected row",
         [](TwelveRuns& runs) { Drag(runs.Cell(5), CenterOf(runs.browser->Handle())); }},
        {"Control and Down", [](TwelveRuns&) { PressKey(VK_DOWN, {VK_CONTROL}); }},
        {"Control and Up", [](TwelveRuns&) { PressKey(VK_UP, {VK_CONTROL}); }},
        {"Control and Home", [](TwelveRuns&) { PressKey(VK_HOME, {VK_CONTROL}); }},
        {"Control and End", [](TwelveRuns&) { PressKey(VK_END, {VK_CONTROL}); }},
        {"Control and Page Down", [](TwelveRuns&) { PressKey(VK_NEXT, {VK_CONTROL}); }},
        {"its row leaving at a refresh, to the row that takes its place",
         [](TwelveRuns& runs) { runs.Remove({4}); }},
    };
    for (const auto& test : cases) {
        TwelveRuns runs;
        Click(runs.Cell(3));
        Click(runs.Cell(8), {VK_SHIFT});
        test.act(runs);
        Click(runs.Cell(10), {VK_SHIFT});
        // The range tells the anchor: one that had moved to row 5 would give rows 5 to 10. After
        // the removal of Run 4, Run 5 stands in row 3 and serves as the anchor.
        EXPECT_EQ(runs.Selected(), Numbers(3, 10)) << test.what;
    }
}

TEST(InstanceList, ARectangleHeldBeyondAnEdgeScrollsTheListAndSelectsTheRowsPassed) {
    constexpr int kRuns = 100;
    constexpr ULONGLONG kLongestHoldMs = 5000;
    MarkedRuns marked(kRuns);
    CQuorbelList& list = marked.List();
    const HWND handle = list.Handle();
    const RECT client = list.ClientRect();
    const auto top = [&] { return static_cast<int>(list.Send(LVM_GETTOPINDEX)); };
    // The time limit ends the hold if the list never scrolls far enough, so the expectations after
    // the drag fail instead of the test hanging. The returned function copies done and end, since
    // it is called after this one has returned.
    const auto holdUntil = [&](const std::function<bool()>& done) {
        const ULONGLONG end = GetTickCount64() + kLongestHoldMs;
        return [=] { return done() || GetTickCount64() > end; };
    };
    // Starts right of the labels, at the height of row 2, so the drag draws a rectangle and does
    // not begin on a label.
    const POINT besideRow2 = {ScreenPoint(handle, {client.right - 100, 0}).x, ListCellPoint(handle, 2).y};
    const LONG labels = ListCellPoint(handle, 0).x;
    const POINT belowRows = {labels, ScreenPoint(handle, {0, client.bottom + 30}).y};
    DragAndHold(besideRow2, belowRows,
                holdUntil([&] { return top() + list.Send(LVM_GETCOUNTPERPAGE) >= kRuns; }));
    EXPECT_GE(top() + list.Send(LVM_GETCOUNTPERPAGE), kRuns);
    // Includes the rows that scrolled out of sight during the hold, and not just those visible at
    // its end.
    EXPECT_EQ(list.SelectedRows(), Numbers(2, kRuns - 1));

    const POINT besideLastRow = {besideRow2.x, ListCellPoint(handle, kRuns - 1).y};
    const POINT aboveRows = {labels, ScreenPoint(handle, {0, -30}).y};
    DragAndHold(besideLastRow, aboveRows, holdUntil([&] { return top() == 0; }));
    EXPECT_EQ(top(), 0);
    // The second rectangle goes up from the last row to the first, so rows 0 and 1 are selected
    // now too.
    EXPECT_EQ(list.SelectedRows(), Numbers(0, kRuns - 1));
}

TEST(InstanceList, AClickOnASelectedRowSelectsItAloneThoughARowAboveLeavesMeanwhile) {
    TwelveRuns runs;
    Click(runs.Cell(3));
    Click(runs.Cell(8), {VK_SHIFT});
    bool refreshed = false;
    runs.browser.Owner().onEvent = [&](const std::wstring& line) {
        // Removes Run 2 once, in the middle of the click. The flag is set before Remove runs, so a
        // further Focus event does not start it again.
        if (line.starts_with(L"Focus") && !std::exchange(refreshed, true)) runs.Remove({2});
    };
    Click(runs.Cell(5));
    runs.browser.Owner().onEvent = nullptr;

    ASSERT_TRUE(refreshed);
    EXPECT_EQ(runs.browser.ListLabels(Component::AttributeList).at(4), L"Run 6");
    // Run 6 was clicked in row 5 and moved to row 4 during the click. Going by the old row number
    // would select Run 7.
    EXPECT_EQ(runs.Selected(), std::vector{4});
}

TEST(InstanceList, ALargeSelectionScrollsIntoViewAndStaysWithItsRows) {
    constexpr int kRuns = 2000;
    MarkedRuns marked(kRuns);
    BrowserModel& model = marked.browser.Model();
    CQuorbelList& list = marked.List();
    const std::vector<NodeId>& runs = marked.runs;
    const auto selected = [&] { return marked.Selected(); };

    Click(ListCellPoint(list.Handle(), 3));
    PressKey(VK_END, {VK_SHIFT});
    PressKey(VK_UP, {VK_SHIFT});
    // Shift and End select rows 3 to 1999, and Shift and Up take the last one off again, hence
    // end() - 1.
    EXPECT_EQ(selected(), std::set(runs.begin() + 3, runs.end() - 1));
    EXPECT_GE(list.Send(LVM_GETTOPINDEX) + list.Send(LVM_GETCOUNTPERPAGE), kRuns);

    // One removed run lies above the selection and the other is its first row, so the rows shift
    // and the selection also shrinks by one.
    model.SetMarkState(std::vector{runs[0], runs[3]}, MarkState::Unmarked);
    EXPECT_EQ(selected(), std::set(runs.begin() + 4, runs.end() - 1));
    list.SortItems(0, false);
    EXPECT_EQ(selected(), std::set(runs.begin() + 4, runs.end() - 1));
}

// A sort scatters the selection, which the list then holds in many pieces.
TEST(InstanceList, AScatteredSelectionFollowsItsRowsThroughSortsAndRemovals) {
    constexpr int kRuns = 3000;
    MarkedRuns marked(kRuns);
    BrowserModel& model = marked.browser.Model();
    CQuorbelList& list = marked.List();
    const auto selected = [&] { return marked.Selected(); };
    std::vector<int> everyOther;
    for (int row = 0; row < kRuns; row += 2) everyOther.push_back(row);
    // Every second row is selected, so no two selected rows touch. The focused row 1500 is even
    // and therefore one of them.
    list.SetSelectedRows(everyOther);
    list.SetFocusedRow(kRuns / 2);
    list.EnsureVisible(kRuns / 2);
    PumpMessages();
    std::set<NodeId> expected = selected();
    // The view has to be away from the top here, or the check after each sort would prove nothing.
    ASSERT_GT(list.Send(LVM_GETTOPINDEX), 0);

    for (const bool descending : {false, true}) {
        list.SortItems(0, descending);
        PumpMessages();
        EXPECT_EQ(selected(), expected);
        EXPECT_NE(list.Send(LVM_GETTOPINDEX), 0) << "the view is not sent back to the first row";
    }
    // Remembers the node and not the row, because the removal above it moves the focused row up by
    // one.
    const NodeId focused{list.Rows().At(list.FocusedRow())->key};

    // A selected row above the focused one, then the focused one itself.
    int above = list.FocusedRow() - 1;
    while (!list.IsSelected(above)) --above;
    const NodeId removed{list.Rows().At(above)->key};
    model.UnmarkNode(removed);
    PumpMessages();
    expected.erase(removed);
    EXPECT_EQ(selected(), expected);
    EXPECT_EQ(NodeId{list.Rows().At(list.FocusedRow())->key}, focused);
    EXPECT_EQ(list.RowCount(), kRuns - 1);

    // Read after the first removal, when the focused row has already moved up.
    const int focusedRow = list.FocusedRow();
    model.UnmarkNode(focused);
    PumpMessages();
    expected.erase(focused);
    EXPECT_EQ(selected(), expected);
    EXPECT_EQ(list.FocusedRow(), focusedRow) << "the row that takes its place gets the focus";
}

TEST(InstanceList, WidthsGivenBeforeThereIsAWindowComeBackAndColumnsSurviveANewSelectType) {
    TestBrowser browser;
    browser->Lists().SetColumns(Component::SearchList, {400, {{L"speed", 123}, {L"name", 321}}});
    browser->SetSelectType(L"Project");

    const ListColumns columns = browser->Lists().GetColumns(Component::SearchList);
    // Without a window the widths are never turned into pixels, so 400 and 321 come back exactly.
    EXPECT_EQ(columns.zeroWidth, 400);
    // Of the two columns only name remains for Project; the one for speed is dropped, and name
    // keeps its width.
    ASSERT_EQ(columns.columns.size(), 1U);
    EXPECT_EQ(columns.columns[0].name.View(), L"name");
    EXPECT_EQ(columns.columns[0].width, 321);
}

}  // namespace
}  // namespace gorq::test
