/*
 * Works the filter dialog as a user would, with clicks, keys and menus, and then compares the rows
 * of the tree, the state of the filter and the text of the filter file with what was entered. A
 * test typically names a filter file or starts without one, edits criteria inside the callback of
 * InFilterDialog, leaves with OK or Cancel and checks the control afterwards. Several tests open
 * the dialog a second time, because what it shows then tells what was kept. Host events, help,
 * stored placement and the lifetime of store and control are covered as well.
 */
#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "data/config/AppProfile.h"
#include "kit/ole/Bstr.h"
#include "kit/ui/Geometry.h"
#include "support/Screenshot.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

// The tree from top to bottom. Criteria on Run thin out the last three rows, those on Project the
// first three.
const Texts kUnfiltered = {L"Empty", L"Endurance", L"Start-up", L"Frost", L"Full load", L"Idle"};
const Texts kOnlyIdle = {L"Empty", L"Endurance", L"Start-up", L"Idle"};

class FilterDialogTest : public FilterFixture {
protected:
    // The text has to be on disk before the path is handed over, since tests expect the filter to
    // work right after this call.
    void UseFilterFile(const std::string& text) {
        file_.Write(text);
        Control()->put_FilterFileName(kit::Bstr(file_.Path()).Get());
    }

    // Just a path at first: no file stands there until a test or the dialog writes one, which the
    // saving test checks.
    TempFile file_{L"filters.tsf"};
};

TEST_F(FilterDialogTest, CriteriaEnteredWithTheMouseNarrowTheTrees) {
    ASSERT_EQ(TreeRows(), kUnfiltered);
    // Right-clicks the first row of the tree and picks the entry from the menu that opens.
    const auto fromMenu = [&](const wchar_t* entry) {
        return ChooseFromMenu([&] { RightClick(ListCellPoint(Tree(), 0)); }, entry);
    };
    ASSERT_TRUE(
        DriveDialog([&] { fromMenu(L"Filter..."); },
                    [](HWND window) {
                        const FrameDialog dialog(window);
                        EXPECT_EQ(dialog.Entities(), Texts{L"Run"});
                        EXPECT_EQ(dialog.Criteria(), Texts{L"name"});
                        // The short list holds name alone, so it has to be extended before speed
                        // can be entered.
                        Click(FrameDialog::ButtonOf(dialog.RightList()));
                        dialog.Enter(L"speed", L"<", L"1000");
                        Click(FrameDialog::ButtonOf(dialog.LeftList()));
                        EXPECT_EQ(kit::WindowText(FrameDialog::ButtonOf(dialog.LeftList())), L"Reduce list");
                        EXPECT_EQ(dialog.CurrentEntity(), L"Run");
                        // The row with a criterion now stands first, and the others follow by
                        // name.
                        EXPECT_EQ(dialog.Criteria(), (Texts{L"speed < 1000", L"id", L"name", L"started"}));
                        EXPECT_EQ(StateImageOf(dialog.LeftList(), L"Run"), 11);
                        EXPECT_EQ(StateImageOf(dialog.LeftList(), L"Project"), 6);
                        dialog.ClickCell(L"name", FrameDialog::kOperator);
                        SaveScreenshot(window, L"filter-dialog");
                        // Leaves while the operator editor of name is still open; that must not
                        // add a criterion to Run.
                        dialog.ChooseEntity(L"Project");
                        dialog.Enter(L"name", L"=", L"*t*");
                        dialog.Press(IDOK);
                    }));
    // Of the three runs, speed < 1000 leaves Idle. Of the names above them, Endurance is the one
    // without a t, so *t* takes it away.
    EXPECT_EQ(TreeRows(), (Texts{L"Empty", L"Start-up", L"Idle"}));
    EXPECT_TRUE(IsFilterActive());

    // The entry works as a switch: the filter was on, so choosing it turns the filter off and all
    // rows return.
    ASSERT_TRUE(fromMenu(L"Activate filter"));
    EXPECT_EQ(TreeRows(), kUnfiltered);
    EXPECT_FALSE(IsFilterActive());
}

TEST_F(FilterDialogTest, SortingKeepsEveryRowWithItsTextAndItsEditor) {
    InFilterDialog([](const FrameDialog& dialog) {
        Click(FrameDialog::ButtonOf(dialog.RightList()));
        dialog.Enter(L"id", L">=", L"8");
        // The rows stand by name already, so the first click on the heading turns the order round
        // and the second one below turns it back.
        Click(ListHeadingPoint(dialog.RightList(), FrameDialog::kName));
        EXPECT_EQ(dialog.Criteria(), (Texts{L"started", L"speed", L"name", L"id >= 8"}));
        // started is now in the row where id stood. Getting the date picker there shows that the
        // editor follows the attribute and not the position.
        dialog.ClickCell(L"started", FrameDialog::kOperand);
        EXPECT_EQ(ClassName(GetFocus()), DATETIMEPICK_CLASSW);
        // Closes the editor without a change before the next click on the heading.
        PressKey(VK_ESCAPE);
        Click(ListHeadingPoint(dialog.RightList(), FrameDialog::kName));
        EXPECT_EQ(dialog.Criteria(), (Texts{L"id >= 8", L"name", L"speed", L"started"}));
    });
}

TEST_F(FilterDialogTest, TheKeyboardAloneIsEnough) {
    InFilterDialog([](const FrameDialog& dialog) {
        const auto tabTo = [](HWND control) {
            // Bounded, so that a control outside the tab order ends in a failed check and not in
            // an endless loop.
            for (int stop = 0; stop < 20 && GetFocus() != control; ++stop) PressKey(VK_TAB);
            EXPECT_EQ(GetFocus(), control);
        };
        tabTo(FrameDialog::ButtonOf(dialog.LeftList()));
        PressKey(VK_RETURN);
        tabTo(dialog.LeftList());
        // The extended list runs by name, and each Down is to make the next entity the current
        // one.
        for (const wchar_t* entity : {L"Channel", L"Project", L"Run"}) {
            PressKey(VK_DOWN);
            EXPECT_EQ(dialog.CurrentEntity(), entity);
        }
        tabTo(FrameDialog::ButtonOf(dialog.RightList()));
        PressKey(VK_SPACE);
        tabTo(dialog.RightList());
        // These keys lead to the operand of name, where the typed text goes without a click.
        for (const WORD key : {VK_DOWN, VK_TAB, VK_DOWN, VK_RIGHT}) PressKey(key);
        TypeText(L"idle");
        PressKey(VK_TAB, {VK_SHIFT});
        TypeText(L"dropped");
        // Escape gives up the text of the open editor, so "dropped" may not turn up in any of the
        // criteria below.
        PressKey(VK_ESCAPE);
        EXPECT_EQ(dialog.Criteria(), (Texts{L"id", L"name = idle", L"speed", L"started"}));
        tabTo(dialog.Item(IDC_COMBINE));
        PressKey(VK_SPACE);
        // Return on the check box closes the dialog as OK does, and the criterion takes effect.
        PressKey(VK_RETURN);
    });
    // The same criterion without IDC_COMBINE would leave the rows of kOnlyIdle. Combined, Empty
    // and Endurance go too. That "idle" finds "Idle" shows that case does not count yet.
    EXPECT_EQ(TreeRows(), (Texts{L"Start-up", L"Idle"}));

    InFilterDialog([](const FrameDialog& dialog) {
        EXPECT_TRUE(IsDlgButtonChecked(dialog.Handle(), IDC_COMBINE));
        // Run alone again: the extended list of the first dialog is not carried over to the next
        // one.
        EXPECT_EQ(dialog.Entities(), Texts{L"Run"});
        dialog.Press(IDC_CASE_SENSITIVE);
        dialog.Press(IDOK);
    });
    // Now "idle" no longer matches "Idle", and with no run left the combination hides Start-up as
    // well.
    EXPECT_EQ(TreeRows(), Texts{});
}

TEST_F(FilterDialogTest, ADateIsChosenInTheCalendar) {
    UseFilterFile(RunFilter("started", "<", R"({"time": "2004-01-31T12:00:00"})"));
    InFilterDialog([](const FrameDialog& dialog) {
        dialog.ClickCell(L"started", FrameDialog::kOperand);
        HWND picker = GetFocus();
        ASSERT_EQ(ClassName(picker), DATETIMEPICK_CLASSW);
        const RECT rect = ScreenRectOf(picker);
        // Eight pixels in from the right edge is on the drop-down button of the picker.
        Click(POINT{rect.right - 8, kit::Center(rect).y});
        // The picker has a calendar window just while it is dropped down, so the handle is asked
        // for after the click.
        HWND calendar = DateTime_GetMonthCal(picker);
        ASSERT_TRUE(IsWindowVisible(calendar) && IsWindowVisible(picker));
        SaveScreenshot(dialog.Handle(), L"filter-calendar");

        const RECT area = ScreenRectOf(calendar);
        MCHITTESTINFO hit = {.cbSize = sizeof hit};
        // Looks for the 2nd by hit tests, since the place of a day depends on font and theme. The
        // spots run through the calendar line by line, 7 pixels apart: at a width of 200, spot 203
        // is x 3, y 1. Days of the neighbouring months report other codes than MCHT_CALENDARDATE
        // and are passed over.
        for (int spot = 0; hit.uHit != MCHT_CALENDARDATE || hit.st.wDay != 2; spot += 7) {
            hit.pt = {spot % kit::Width(area), spot / kit::Width(area)};
            // Ends the search below the last line if the day was not found.
            ASSERT_LT(hit.pt.y, kit::Height(area));
            MonthCal_HitTest(calendar, &hit);
        }
        // The scan meets the day at the upper rim of its area, so the click goes a little further
        // in.
        Click(ScreenPoint(calendar, {hit.pt.x + 3, hit.pt.y + 3}));
        EXPECT_EQ(GetFocus(), picker);
        // Still the old date: a choice in the calendar changes the picker, and the criterion
        // follows when the editor is left.
        EXPECT_EQ(dialog.Criteria().at(0), L"started < 01/31/2004 12:00:00");

        // Leaving the editor while its calendar is open takes the calendar away too.
        Click(POINT{rect.right - 8, kit::Center(rect).y});
        dialog.Press(IDC_CASE_SENSITIVE);
        EXPECT_FALSE(IsWindowVisible(calendar) || IsWindowVisible(picker));
        // The calendar gave the day alone; the time of 12:00:00 from the file is kept.
        EXPECT_EQ(dialog.Criteria().at(0), L"started < 01/02/2004 12:00:00");
        dialog.Press(IDOK);
    });
    EXPECT_EQ(TreeRows(), kOnlyIdle);
}

TEST_F(FilterDialogTest, AnEmptyDateStartsAsTodayAndCanBeTypedOver) {
    InFilterDialog([](const FrameDialog& dialog) {
        Click(FrameDialog::ButtonOf(dialog.RightList()));
        dialog.ClickCell(L"started", FrameDialog::kOperand);
        // Month, day and year in the order in which the criterion shows them. Right takes the
        // picker on to its next field.
        for (const wchar_t* field : {L"01", L"02", L"2004"}) {
            TypeText(field);
            PressKey(VK_RIGHT);
        }
        // Down leaves the editor with its value and goes round from the last row, started, to the
        // first, id. No operator was chosen, so the criterion reads without one.
        PressKey(VK_DOWN);
        EXPECT_EQ(dialog.Criteria().back(), L"started 01/02/2004 00:00:00");
        EXPECT_EQ(dialog.SelectedRow(), L"id");
    });
}

TEST_F(FilterDialogTest, WhatTheEditorsCannotShowSurvivesBeingLookedAt) {
    // An operator and a year that the editors cannot display: 999 lies before the earliest date
    // that a date picker takes.
    const std::tuple<std::string, FrameDialog::Column, std::wstring> cases[] = {
        {RunFilter("name", "[]", R"("dl")"), FrameDialog::kOperator, L"name [] dl"},
        {RunFilter("started", ">", R"({"time": "0999-01-02T03:04:05"})"), FrameDialog::kOperand,
         L"started > 01/02/0999 03:04:05"},
    };
    for (const auto& item : cases) {
        UseFilterFile(std::get<0>(item));
        InFilterDialog([&](const FrameDialog& dialog) {
            // Row 0, because the criterion from the file stands at the top.
            Click(ListCellPoint(dialog.RightList(), 0, std::get<1>(item)));
            // Without an open editor the Return below would prove nothing.
            ASSERT_NE(GetFocus(), dialog.RightList());
            PressKey(VK_RETURN);
            EXPECT_EQ(dialog.Criteria().at(0), std::get<2>(item));
        });
    }
}

TEST_F(FilterDialogTest, AnInvalidOperandHoldsTheDialogOnItsRowAndWritesNothing) {
    const std::string text = RunFilter("speed", "<", "1000");
    UseFilterFile(text);
    InFilterDialog([](const FrameDialog& dialog) {
        // Project has to be in the list for one of the ways below to choose it.
        Click(FrameDialog::ButtonOf(dialog.LeftList()));
        dialog.ClickCell(L"speed", FrameDialog::kOperand);
        TypeText(L"fast");
        HWND criteriaButton = FrameDialog::ButtonOf(dialog.RightList());
        // The button comes twice, so that a refused click which still switched something over
        // would show in the second round.
        const std::function<void()> ways[] = {
            [&] { dialog.Press(IDOK); },
            [&] { dialog.ChooseEntity(L"Project"); },
            [&] { Click(criteriaButton); },
            [&] { Click(criteriaButton); },
        };
        for (const auto& leave : ways) {
            // Going to another row is allowed with a bad operand in speed. Each way then starts
            // from name and must end on speed, the row at fault and not the one last used.
            dialog.ClickCell(L"name", FrameDialog::kOperand);
            leave();
            EXPECT_EQ(dialog.CurrentEntity(), L"Run");
            EXPECT_EQ(dialog.SelectedRow(), L"speed");
            EXPECT_EQ(GetFocus(), dialog.RightList());
            EXPECT_EQ(dialog.Criteria(), (Texts{L"speed < fast", L"name"}));
            EXPECT_EQ(kit::WindowText(criteriaButton), L"Extend list");
        }
        dialog.ClickCell(L"speed", FrameDialog::kOperand);
        // Cancel drops the criteria, so the bad operand must not hold it back.
        dialog.Press(IDCANCEL);
        EXPECT_NE(GetFocus(), dialog.RightList());
    });
    EXPECT_EQ(file_.Read(), text);
    // Neither the file nor the criteria in force have taken anything from the cancelled dialog:
    // speed < 1000 still leaves Idle.
    Control()->RefreshAll();
    EXPECT_EQ(TreeRows(), kOnlyIdle);
}

TEST_F(FilterDialogTest, TheCheckBoxesComeBackAsTheyWereChosen) {
    InFilterDialog([](const FrameDialog& dialog) {
        Click(FrameDialog::ButtonOf(dialog.LeftList()));
        dialog.ChooseEntity(L"Project");
        dialog.Enter(L"name", L"=", L"Endurance");
        dialog.Press(IDC_COMBINE);
        dialog.Press(IDC_CASE_SENSITIVE);
        dialog.Press(IDOK);
    });
    EXPECT_EQ(TreeRows(), Texts{L"Endurance"});
    InFilterDialog([](const FrameDialog& dialog) {
        EXPECT_TRUE(IsDlgButtonChecked(dialog.Handle(), IDC_COMBINE));
        EXPECT_TRUE(IsDlgButtonChecked(dialog.Handle(), IDC_CASE_SENSITIVE));
        dialog.Press(IDC_RESET_CRITERIA);
        // The store tells no case apart unless asked to.
        EXPECT_FALSE(IsDlgButtonChecked(dialog.Handle(), IDC_CASE_SENSITIVE));
        // Resetting clears the criteria and the case box but leaves the way of combining as it
        // was.
        EXPECT_TRUE(IsDlgButtonChecked(dialog.Handle(), IDC_COMBINE));
        dialog.Press(IDCANCEL);
    });
}

TEST_F(FilterDialogTest, FiltersAreSavedResetAndLoadedAgain) {
    InFilterDialog([&](const FrameDialog& dialog) {
        dialog.Enter(L"name", L"=", L"I*");
        ChooseFile(dialog, IDC_NEW_FILTER_FILE, L"Select new filter filename", file_.Path());
        EXPECT_EQ(kit::WindowText(dialog.Item(IDC_FILTER_FILE)), file_.Path());
        // Naming a new file creates nothing yet; it is written with OK.
        EXPECT_FALSE(file_.Exists());
        dialog.Press(IDOK);
    });
    EXPECT_EQ(TreeRows(), kOnlyIdle);
    Control()->put_FilterFileName(kit::Bstr(L"").Get());
    EXPECT_FALSE(IsFilterActive());
    EXPECT_EQ(TreeRows(), kUnfiltered);
    InFilterDialog([](const FrameDialog& dialog) {
        dialog.Press(IDC_RESET_CRITERIA);
        EXPECT_EQ(dialog.Criteria(), Texts{L"name"});
        dialog.Press(IDOK);
    });
    EXPECT_EQ(TreeRows(), kUnfiltered);

    const TempFile other(L"notes.tsf", "not a filter");
    InFilterDialog([&](const FrameDialog& dialog) {
        ChooseFile(dialog, IDC_LOAD_FILTER_FILE, L"Load filter", file_.Path());
        // The user hears that the file holds no filters, and the dialog keeps what it had.
        std::wstring message;
        // The handlers run in the order of the windows: the first fills in the file dialog, the
        // second reads the message box.
        EXPECT_TRUE(DriveDialogs([&] { dialog.Press(IDC_LOAD_FILTER_FILE); },
                                 {[&](HWND) {
                                      TypeText(other.Path());
                                      PressKey(VK_RETURN);
                                  },
                                  [&](HWND box) { message = kit::WindowText(GetDlgItem(box, 0xFFFF)); }}));
        EXPECT_TRUE(message.starts_with(other.Path())) << testing::PrintToString(message);
        EXPECT_EQ(kit::WindowText(dialog.Item(IDC_FILTER_FILE)), file_.Path());
        EXPECT_EQ(dialog.Criteria(), Texts{L"name = I*"});
        // The loaded criteria are in the dialog alone so far. The store gets them with OK.
        EXPECT_FALSE(store_.Entity(L"Run").GetFilter());
        dialog.Press(IDOK);
    });
    EXPECT_EQ(TreeRows(), kOnlyIdle);
    EXPECT_EQ(other.Read(), "not a filter");
}

TEST_F(FilterDialogTest, AFileNamedBeforeTheStoreWasOpenedIsShownAndNotWiped) {
    UseFilterFile(RunFilter("name", "=", R"("Idle")"));
    const TestStore next;
    Control()->OpenStore(next.Get(), kit::Bstr(configuration_.Path()).Get());
    // Cancel comes first, while the filter is still off. After OK it would be on, and Cancel could
    // not show that it applies nothing.
    for (const int button : {IDCANCEL, IDOK}) {
        InFilterDialog([&](const FrameDialog& dialog) {
            EXPECT_EQ(dialog.Criteria(), Texts{L"name = Idle"});
            dialog.Press(button);
        });
        EXPECT_EQ(IsFilterActive(), button == IDOK);
        EXPECT_EQ(next.Entity(L"Run").GetFilter() != nullptr, button == IDOK);
    }
    EXPECT_NE(file_.Read().find("Idle"), std::string::npos);
}

TEST_F(FilterDialogTest, EachDialogAsksForItsOwnHelp) {
    const auto help = [](const FrameDialog& dialog) { dialog.Press(IDC_FRAME_HELP); };
    Texts contexts;
    // Collects the contexts in the order of the dialogs opened below.
    host_.Events().On(eEventHelpClicked,
                      [&](const auto& arguments) { contexts.emplace_back(arguments[0].bstrVal); });
    InFilterDialog(help);
    InListDialog(L"Find...", help);
    InListDialog(L"Attributes...", help);
    EXPECT_EQ(contexts, (Texts{L"10104", L"10105", L"10106"}));
}

TEST_F(FilterDialogTest, AMarkedInstanceThatTheFilterHidesIsUnmarked) {
    UseFilterFile(RunFilter("name", "=", R"("Idle")"));
    // Frost has to be visible to be marked, so the filter waits until that is done.
    Control()->put_FilterActive(FALSE);
    Click(ListCellPoint(Tree(), RowOf(Tree(), L"Start-up")));
    // Down goes from Start-up to Frost, and Space marks it.
    PressKey(VK_DOWN);
    PressKey(VK_SPACE);
    ASSERT_EQ(ListColumnTexts(ShownList(), 0), Texts{L"Frost"});
    Control()->put_FilterActive(TRUE);
    EXPECT_EQ(TreeRows(), kOnlyIdle);
    EXPECT_EQ(ListColumnTexts(ShownList(), 0), Texts{});
}

TEST_F(FilterDialogTest, TheHostMayOpenAnotherStoreOrLetGoWhileItIsOpen) {
    const auto reopen = [&] {
        // The TestStore here lives until the end of the statement, so afterwards the test itself
        // holds nothing of that store.
        Control()->OpenStore(TestStore().Get(), kit::Bstr(configuration_.Path()).Get());
    };
    // Gives the control a store that the test does not hold, so that the replacement during the
    // event takes away the test's last hold on the one the dialog was opened with.
    reopen();
    host_.Events().On(eEventHelpClicked, [&](const auto&) { reopen(); });
    InFilterDialog([](const FrameDialog& dialog) {
        dialog.Press(IDC_FRAME_HELP);
        dialog.Enter(L"name", L"=", L"I*");
        dialog.Press(IDOK);
    });
    EXPECT_EQ(host_.Events().Count(eEventHelpClicked), 1);
    // The criterion was meant for the store before, so OK must not switch a filter on in the new
    // one.
    EXPECT_FALSE(IsFilterActive());

    // Now the control itself is let go from within its own event, with an entry and OK still to
    // come. Getting through without a crash is the whole check.
    host_.Events().On(eEventHelpClicked, [&](const auto&) { host_.ReleaseControl(); });
    InListDialog(L"Find...", [](const FrameDialog& dialog) {
        dialog.Press(IDC_FRAME_HELP);
        dialog.Enter(L"name", L"=", L"I*");
        dialog.Press(IDOK);
    });
}

TEST_F(FilterDialogTest, WithoutAStoreThereIsNoDialog) {
    // A control of its own, since the one of the fixture has a store.
    EXPECT_EQ(
        kit::Query<IORQTreeNodeBrowser>(CreateControl(__uuidof(ORQTreeNodeBrowser)).Get())->FilterDialog(),
        E_FAIL);
}

TEST_F(FilterDialogTest, ItGrowsByItsRulesAndComesBackWhereItWas) {
    RECT placed = {};
    InFilterDialog([&](const FrameDialog& dialog) {
        const RECT start = ScreenRectOf(dialog.Handle());
        // Puts the dialog at a known place with its size unchanged, which leaves room to grow. The
        // rectangles to compare with are taken after this.
        MoveWindow(dialog.Handle(), 20, 10, kit::Width(start), kit::Height(start), TRUE);
        // Each with the growth that its left, top, right and bottom edges follow.
        const std::pair<HWND, RECT> rules[] = {
            {dialog.Item(IDOK), {200, 0, 200, 0}},
            {dialog.Item(IDC_RESET_CRITERIA), {200, 100, 200, 100}},
            {dialog.Item(IDC_COMBINE), {0, 100, 0, 100}},
            {dialog.Item(IDC_FILTER_FILE), {0, 100, 200, 100}},
            {dialog.Item(IDC_FRAME_HELP), {200, 100, 200, 100}},
        };
        std::vector<RECT> before;
        for (const auto& rule : rules) before.push_back(ScreenRectOf(rule.first));
        MoveWindow(dialog.Handle(), 20, 10, kit::Width(start) + 200, kit::Height(start) + 100, TRUE);
        for (std::size_t index = 0; index < before.size(); ++index) {
            const RECT now = ScreenRectOf(rules[index].first);
            const RECT& was = before[index];
            // The way each edge went. {200, 0, 200, 0} moves sideways and keeps its size; {0, 100,
            // 200, 100} moves down and gets 200 wider.
            const RECT moved = {now.left - was.left, now.top - was.top, now.right - was.right,
                                now.bottom - was.bottom};
            EXPECT_TRUE(EqualRect(&moved, &rules[index].second)) << index;
        }
        placed = ScreenRectOf(dialog.Handle());
        dialog.Enter(L"name", L"<>", L"Idle");
        SaveScreenshot(dialog.Handle(), L"filter-dialog-large");
    });
    InFilterDialog([&](const FrameDialog& dialog) {
        const RECT now = ScreenRectOf(dialog.Handle());
        EXPECT_TRUE(EqualRect(&now, &placed));
    });
    EXPECT_EQ(AppProfile(L"FilterDlg").ReadInt(L"PositionX"), 20);
    // The filter dialog stores its place under its own section and leaves that of the search
    // dialog alone.
    EXPECT_FALSE(AppProfile(L"SearchDlg").ReadInt(L"PositionX"));
}

}  // namespace
}  // namespace gorq::test
