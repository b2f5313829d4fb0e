/*
 * Checks what happens between the filter control and the file it is given: what is read, when it
 * is written and what is left alone. Tests hand over a path with Name, which loads the file at
 * once, then look at the switch, the rows of the tree and the bytes on disk. PressOkAndReadMessage
 * serves the cases in which OK is refused or the save fails, as a message box follows the dialog
 * there. Bad files, locked files, changed stores and cancelled dialogs share one rule: a file the
 * user did not edit keeps its content.
 */
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ole/Bstr.h"
#include "support/TempFile.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

const Texts kUnfiltered = {L"Empty", L"Endurance", L"Start-up", L"Frost", L"Full load", L"Idle"};
const Texts kOnlyIdle = {L"Empty", L"Endurance", L"Start-up", L"Idle"};
// Start-up and the rows above it are not runs, so a criterion on Run leaves them in place.
const Texts kOnlyFrost = {L"Empty", L"Endurance", L"Start-up", L"Frost"};

// The value goes in as JSON, so a text brings its own quotes, while a number such as 1000 stands
// bare.
const std::string kIdle = RunFilter("name", "=", R"("Idle")");
const std::string kFrost = RunFilter("name", "=", R"("Frost")");

class FilterFileTest : public FilterFixture {
protected:
    void Name(const std::wstring& path) { Control()->put_FilterFileName(kit::Bstr(path).Get()); }

    std::wstring FileName() const {
        kit::Bstr name;
        Control()->get_FilterFileName(name.Receive());
        return name.Text();
    }

    // Presses OK in the filter dialog and gives the text of the message that follows; empty when none.
    std::wstring PressOkAndReadMessage(const std::function<void(const FrameDialog&)>& edit = nullptr) {
        std::wstring message;
        const auto readBox = [&](HWND box) {
            // Read before the click, because the text goes away with the box.
            message = kit::WindowText(GetDlgItem(box, 0xFFFF));
            Click(GetDlgItem(box, IDOK));
        };
        // The call to FilterDialog comes back after both windows are closed. The first handler
        // edits and presses OK, the second takes the message.
        DriveDialogs([&] { Control()->FilterDialog(); }, {[&](HWND dialog) {
                                                              if (edit) edit(FrameDialog(dialog));
                                                              FrameDialog(dialog).Press(IDOK);
                                                          },
                                                          readBox});
        return message;
    }

    // Written anew for each test, as the framework builds a fresh fixture every time.
    TempFile idle_{L"idle.tsf", kIdle};
};

TEST_F(FilterFileTest, AFileThatHoldsNoFiltersOfThisStoreFiltersNothingAndIsNeverWritten) {
    // Text that is no JSON, a criterion that lacks its operator, and criteria for Sensor, which
    // this store cannot take.
    const std::string cases[] = {
        "not a filter",
        R"({"schema": "Filters", "filters": {"Run": [{"attribute": "name", "value": "Idle"}]}})",
        R"({"schema": "Filters", "filters": {"Sensor": [{"attribute": "name", "operator": "=", "value": "x"}]}})",
    };
    // As the property, or in the user settings with the filter switched on.
    const std::function<void(const wchar_t*)> ways[] = {
        [&](const wchar_t* path) {
            Name(path);
            EXPECT_FALSE(IsFilterActive());
            Control()->put_FilterActive(TRUE);
        },
        [&](const wchar_t* path) {
            const std::wstring settings =
                L"<?xml version='1.0' encoding='UTF-16'?><TNBUserSettings><FilterFileName>" +
                std::wstring(path) + L"</FilterFileName><FilterActive>true</FilterActive></TNBUserSettings>";
            EXPECT_EQ(Control()->put_UserSettings(kit::Bstr(settings).Get()), S_OK);
        },
    };
    for (const auto& name : ways) {
        for (const std::string& text : cases) {
            SCOPED_TRACE(text);
            Name(L"");
            // Starts each round from a filter that works, so that an unfiltered tree afterwards is
            // the effect of the bad file.
            Name(idle_.Path());
            ASSERT_EQ(TreeRows(), kOnlyIdle);
            const TempFile other(L"other.tsf", text);
            name(other.Path());
            // The name stays as given even though nothing in the file could be used.
            EXPECT_EQ(FileName(), other.Path());
            EXPECT_FALSE(IsFilterActive());
            EXPECT_EQ(TreeRows(), kUnfiltered);

            const std::wstring message = PressOkAndReadMessage();
            EXPECT_TRUE(message.starts_with(other.Path())) << testing::PrintToString(message);
            // OK reports the file and must not replace it with the empty criteria that the dialog
            // shows.
            EXPECT_EQ(other.Read(), text);
            EXPECT_FALSE(IsFilterActive());
        }
    }
}

// Filters of derived entities, which the dialog does not list, are those of the file.
TEST_F(FilterFileTest, EachInstanceMeetsTheCriteriaOfItsOwnEntityAndOfItsBases) {
    const auto criterion = [](const char* value) {
        return R"([{"attribute": "name", "operator": "=", "value": ")" + std::string(value) + R"("}])";
    };
    // Frost is the one ColdRun, and it has to meet the criteria of Run too. In the second case F*
    // drops Idle and x* drops Frost, which leaves Full load. In the third Frost passes both F* and
    // Fr*.
    const std::pair<std::string, Texts> cases[] = {
        {R"("ColdRun": )" + criterion("x*"), {L"Empty", L"Endurance", L"Start-up", L"Full load", L"Idle"}},
        {R"("Run": )" + criterion("F*") + R"(, "ColdRun": )" + criterion("x*"),
         {L"Empty", L"Endurance", L"Start-up", L"Full load"}},
        {R"("Run": )" + criterion("F*") + R"(, "ColdRun": )" + criterion("Fr*"),
         {L"Empty", L"Endurance", L"Start-up", L"Frost", L"Full load"}},
    };
    for (const auto& [filters, rows] : cases) {
        SCOPED_TRACE(filters);
        const std::string text = R"({"schema": "Filters", "filters": {)" + filters + "}}";
        const TempFile file(L"derived.tsf", text);
        Name(L"");
        Name(file.Path());
        EXPECT_TRUE(IsFilterActive());
        EXPECT_EQ(TreeRows(), rows);
        // Off and on again must bring back the criteria of ColdRun as well, not just those the
        // dialog lists.
        Control()->put_FilterActive(FALSE);
        Control()->put_FilterActive(TRUE);
        EXPECT_EQ(TreeRows(), rows);
        InFilterDialog([](const FrameDialog& dialog) { dialog.Press(IDOK); });
        // OK without an edit keeps the part for ColdRun, though the dialog has no row for it.
        EXPECT_EQ(file.Read(), text);
        EXPECT_TRUE(IsFilterActive());
        EXPECT_EQ(TreeRows(), rows);
    }
}

// Without a criterion there is nothing to filter with, whatever the switch says.
TEST_F(FilterFileTest, AFileWithoutCriteriaNeverReadsAsActive) {
    // No entity at all, and an entity with an empty list: both count as no criterion.
    for (const std::string& text : {std::string(R"({"schema": "Filters", "filters": {}})"),
                                    std::string(R"({"schema": "Filters", "filters": {"Run": []}})")}) {
        SCOPED_TRACE(text);
        const TempFile file(L"empty.tsf", text);
        Name(L"");
        Name(file.Path());
        EXPECT_FALSE(IsFilterActive());
        Control()->put_FilterActive(TRUE);
        EXPECT_FALSE(IsFilterActive());
        EXPECT_EQ(TreeRows(), kUnfiltered);
    }
}

// A save writes the new file beside the old one first, in a file that must be nobody else's.
TEST_F(FilterFileTest, SavingLeavesTheFilesBesideTheFilterFileAlone) {
    // Takes up a name that a save might pick for its own temporary file: with thread id 4711 it is
    // idle.tsf.4711.tmp.
    const std::filesystem::path hosts =
        std::wstring(idle_.Path()) + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    // The stream closes at the end of the statement, so the text is on disk before the dialog
    // saves.
    std::ofstream(hosts, std::ios::binary) << "the host's";
    Name(idle_.Path());
    InFilterDialog([](const FrameDialog& dialog) {
        dialog.Enter(L"name", L"=", L"Frost");
        dialog.Press(IDOK);
    });
    EXPECT_NE(idle_.Read().find("Frost"), std::string::npos);
    EXPECT_EQ(TreeRows(), kOnlyFrost);
    std::ifstream kept(hosts, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the host's");
}

// Another control on the same file, or another program, may have written it since the dialog read it.
TEST_F(FilterFileTest, OkWithoutAnEditWritesNothing) {
    Name(idle_.Path());
    InFilterDialog([&](const FrameDialog& dialog) {
        // Changes the file behind the open dialog, which still shows Idle. Writing that back would
        // undo the change.
        idle_.Write(kFrost);
        dialog.Press(IDOK);
    });
    EXPECT_EQ(idle_.Read(), kFrost);
    EXPECT_TRUE(IsFilterActive());
}

// As when a store is opened that cannot take the file's criteria.
TEST_F(FilterFileTest, AFileThatTheRefreshedStoreCannotTakeIsKeptWholeAndFiltersNothing) {
    const std::string slow = RunFilter("speed", "<", "1000");
    const TempFile file(L"slow.tsf", slow);
    Name(file.Path());
    ASSERT_EQ(TreeRows(), kOnlyIdle);
    // Takes the attribute speed out of the store, so the criterion that worked a moment ago no
    // longer fits anything.
    store_.File().Write(Replaced(SmallStoreJson(), R"({"name": "speed", "type": "i32"},)", ""));
    // The refresh itself succeeds; it is the filter that falls away.
    EXPECT_EQ(Control()->RefreshAll(), S_OK);
    EXPECT_FALSE(IsFilterActive());
    EXPECT_EQ(TreeRows(), kUnfiltered);

    const std::wstring message = PressOkAndReadMessage();
    EXPECT_TRUE(message.starts_with(file.Path())) << testing::PrintToString(message);
    EXPECT_EQ(file.Read(), slow);
    EXPECT_FALSE(IsFilterActive());
    Control()->put_FilterActive(TRUE);
    EXPECT_FALSE(IsFilterActive());
    EXPECT_EQ(TreeRows(), kUnfiltered);
}

TEST_F(FilterFileTest, AFileThatCannotBeWrittenIsReportedAndKeptWhileTheCriteriaStay) {
    const TempFile folder(L"gone.tsf");
    // The folder "gone" is not created, so there is no place to write to in the second pass.
    const std::wstring missingFolder = folder.Folder() + L"gone\\filters.tsf";
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        Name(locked ? idle_.Path() : missingFolder);
        // Another program reads the file, and lets nobody write or replace it.
        const HANDLE reader = locked ? CreateFileW(idle_.Path(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                   OPEN_EXISTING, 0, nullptr)
                                     : INVALID_HANDLE_VALUE;
        const std::wstring message =
            PressOkAndReadMessage([](const FrameDialog& dialog) { dialog.Enter(L"name", L"=", L"Frost"); });
        // Closed within the pass, or the file would stay locked for the rest of the test.
        if (locked) CloseHandle(reader);
        EXPECT_TRUE(message.starts_with(FileName())) << testing::PrintToString(message);
        // True in both passes: the locked file was not replaced, and the other pass had a
        // different path.
        EXPECT_EQ(idle_.Read(), kIdle);
        EXPECT_EQ(TreeRows(), kOnlyFrost);
        EXPECT_TRUE(IsFilterActive());

        // Switching must use the criteria from the dialog and not go back to Idle from the file.
        Control()->put_FilterActive(FALSE);
        Control()->put_FilterActive(TRUE);
        EXPECT_EQ(TreeRows(), kOnlyFrost);
        InFilterDialog(
            [](const FrameDialog& dialog) { EXPECT_EQ(dialog.Criteria(), Texts{L"name = Frost"}); });
    }
}

TEST_F(FilterFileTest, LoadingFiltersLeavesTheSearchAlone) {
    Name(idle_.Path());
    InListDialog(L"Find...", [](const FrameDialog& dialog) {
        dialog.Enter(L"name", L"=", L"F*");
        dialog.Press(IDOK);
    });
    const auto searched = [&] {
        InListDialog(L"Find...",
                     [](const FrameDialog& dialog) { EXPECT_EQ(dialog.Criteria(), Texts{L"name = F*"}); });
    };
    // Two ways for the filter to be put in force again, the switch here and OK below; the search
    // is looked at after either.
    Control()->put_FilterActive(FALSE);
    Control()->put_FilterActive(TRUE);
    searched();
    InFilterDialog([](const FrameDialog& dialog) { dialog.Press(IDOK); });
    searched();
    EXPECT_EQ(TreeRows(), kOnlyIdle);
}

TEST_F(FilterFileTest, CancelTakesBackTheFileThatTheDialogNamed) {
    const TempFile frost(L"frost.tsf", kFrost);
    const TempFile fresh(L"fresh.tsf");
    const std::tuple<int, const wchar_t*, const wchar_t*> cases[] = {
        {IDC_NEW_FILTER_FILE, L"Select new filter filename", fresh.Path()},
        {IDC_LOAD_FILTER_FILE, L"Load filter", frost.Path()},
    };
    // Once with no filter file before the dialog and once with one, which Cancel has to bring
    // back.
    for (const std::wstring& before : {std::wstring(), std::wstring(idle_.Path())}) {
        Name(before);
        const Texts rows = TreeRows();
        for (const auto& [button, title, path] : cases) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(path)));
            // The captures make variables of the structured bindings, which C++17 does not let a
            // lambda capture directly.
            InFilterDialog([&, button = button, title = title, path = path](const FrameDialog& dialog) {
                ChooseFile(dialog, button, title, path);
                dialog.Press(IDCANCEL);
            });
            EXPECT_EQ(FileName(), before);
            EXPECT_EQ(IsFilterActive(), !before.empty());
            EXPECT_EQ(TreeRows(), rows);
            // The new file was named in the dialog but not written, as that waits for OK.
            EXPECT_FALSE(fresh.Exists());
        }
    }
}

TEST_F(FilterFileTest, ASecondFileNamedWhileTheFilterIsOffLeavesItOff) {
    const TempFile frost(L"frost.tsf", kFrost);
    Name(idle_.Path());
    Control()->put_FilterActive(FALSE);
    Name(frost.Path());
    EXPECT_FALSE(IsFilterActive());
    EXPECT_EQ(TreeRows(), kUnfiltered);
    // Switched on, the filter takes the file named last, so Frost is left and not Idle.
    Control()->put_FilterActive(TRUE);
    EXPECT_TRUE(IsFilterActive());
    EXPECT_EQ(TreeRows(), kOnlyFrost);
}

TEST_F(FilterFileTest, ClearingEveryCriterionSwitchesTheFilterOff) {
    Name(idle_.Path());
    InFilterDialog([](const FrameDialog& dialog) {
        dialog.Press(IDC_RESET_CRITERIA);
        dialog.Press(IDOK);
    });
    EXPECT_FALSE(IsFilterActive());
    EXPECT_EQ(TreeRows(), kUnfiltered);
    // Clearing counts as an edit, so here OK does write: the file is still there but has lost its
    // criterion.
    EXPECT_EQ(idle_.Read().find("Idle"), std::string::npos);
}

}  // namespace
}  // namespace gorq::test
