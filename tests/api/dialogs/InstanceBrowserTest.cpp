// The tree node browser dialog around the stand-in control, which really browses.
#include <algorithm>

#include "BrowserHost.h"
#include "binding/Startup.h"
#include "kit/ui/IniSection.h"
#include "support/ListProbe.h"
#include "support/References.h"

namespace gorq::test {
namespace {

using InstanceBrowser = BrowserHost;
using Texts = std::vector<std::wstring>;

// The tree has the focus when the dialog opens.
Texts Rows() {
    return ListColumnTexts(GetFocus(), 0);
}

// A point on the label of a row at that depth below the root.
POINT RowPoint(const std::wstring& text, int depth) {
    constexpr int kRootLabelX = 52;
    constexpr int kIndent = 26;
    const Texts rows = Rows();
    const auto row = std::ranges::find(rows, text);
    if (row == rows.end()) throw std::out_of_range("the tree has no such row");
    const POINT cell = ListCellPoint(GetFocus(), static_cast<int>(row - rows.begin()));
    return {RectOf(GetFocus()).left + kRootLabelX + depth * kIndent, cell.y};
}

void PickTwoRuns() {
    DoubleClick(RowPoint(L"Engine lab", 0));
    DoubleClick(RowPoint(L"Start-up", 1));
    Click(RowPoint(L"Idle", 2));
    Click(RowPoint(L"Frost", 2), {VK_CONTROL});
}

TEST_F(InstanceBrowser, TheHostGetsWhatTheUserPicks) {
    const auto show = [&] {
        chosen = kit::Adopt(gorqDialogsShowTreeNodeBrowser(dialogs.Get(), browsed, &title, &configurationFile,
                                                           &settingsFile, window.Handle(), &status));
    };
    HWND tree = nullptr;
    ASSERT_TRUE(DriveDialog(show, [&](HWND dialog) {
        tree = GetFocus();
        PickTwoRuns();
        SaveScreenshot(dialog, L"browse");
        ResizeTo(dialog, 900, 650);
        SaveScreenshot(dialog, L"browse-large");
        QueueKey(VK_RETURN);
    }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ChosenNames(), L"Idle;Frost;");

    ASSERT_TRUE(DriveDialog(show, [&](HWND dialog) {
        EXPECT_EQ(GetFocus(), tree);
        Accept(dialog);
    }));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ChosenNames(), L"");
}

TEST_F(InstanceBrowser, OpenBranchesComeBackFromTheFileButNoSelection) {
    Texts rows;
    Browse([&](HWND) {
        PickTwoRuns();
        rows = Rows();
    });
    EXPECT_EQ(std::ranges::count(rows, L"Frost"), 1);
    hv::orq::ClearTreeNodeBrowserCache(browsed);
    EXPECT_EQ(Browse([&](HWND dialog) {
                  EXPECT_EQ(Rows(), rows);
                  Accept(dialog);
              }),
              L"");
    EXPECT_EQ(ChosenNames(), L"");
}

// Each parked browser has started the core too.
TEST_F(InstanceBrowser, AHostThatNeverClearsTheCacheStopsTheCoreAndStartsAgain) {
    const ULONG unused = References(browsed);
    const TempFile otherSettings(L"other.ini");
    for (int round = 0; round < 2; ++round) {
        for (const TempFile* file : {&settings, &otherSettings}) {
            settingsFile = file->Path();
            EXPECT_EQ(Browse(), L"");
        }
        gorqInit();
        EXPECT_EQ(gorqCleanup(), 3);
        EXPECT_EQ(gorqCleanup(), 0);
        EXPECT_EQ(References(browsed), unused);
        gorqInit();
    }
}

using InstanceBrowserDeathTest = InstanceBrowser;

TEST_F(InstanceBrowserDeathTest, AParkedBrowserIsLeftAloneOnceTheProcessIsEnding) {
    const auto browseAndEnd = [&] {
        LoadLibraryW(L"test_plugin.dll");
        Browse();
        gorqCleanup();
        ExitProcess(ERROR_PROCESS_ABORTED);
    };
    constexpr int kStartsOfTheBrowser = 1;
    EXPECT_EXIT(browseAndEnd(), testing::ExitedWithCode(kStartsOfTheBrowser), "");
}

TEST_F(InstanceBrowser, TheKeyboardLeadsOutOfTheControlAndBack) {
    EXPECT_EQ(Browse([](HWND dialog) {
                  HWND tree = GetFocus();
                  PressKey(VK_TAB, {VK_SHIFT});
                  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kHelpButton));
                  PressKey(VK_TAB);
                  EXPECT_EQ(GetFocus(), tree);
                  QueueKey(VK_ESCAPE);
              }),
              L"-3001 Browse dialog canceled");
}

TEST_F(InstanceBrowser, TabLeadsOverTheListAndItsTabsToOk) {
    EXPECT_EQ(Browse([](HWND) {
                  for (const WORD key : {VK_TAB, VK_TAB, VK_TAB, VK_SPACE}) QueueKey(key);
              }),
              L"");
}

// Windows, unlike Wine, would search the dialog for the focused control for ever when it loses the
// activation.
TEST_F(InstanceBrowser, NoControlParentLiesInsideAWindowThatIsNone) {
    Browse([](HWND dialog) {
        const auto check = [](HWND inner, LPARAM root) -> BOOL {
            const auto isControlParent = [&](HWND any) {
                return any == reinterpret_cast<HWND>(root) ||
                       (GetWindowLongW(any, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
            };
            EXPECT_TRUE(!isControlParent(inner) || isControlParent(GetParent(inner)));
            return TRUE;
        };
        EnumChildWindows(dialog, check, reinterpret_cast<LPARAM>(dialog));
    });
}

TEST_F(InstanceBrowser, AFilterFileIsChosenFromTheContextMenuAndKeptOnCancel) {
    const TempFile file(L"filters.stp",
                        R"({"schema": "Filters", "filters": {"Run": [{"attribute": "name", "operator": "=",
                            "value": "Idle"}]}})");
    Browse([&](HWND) {
        const auto choose = [] {
            ChooseFromMenu([] { RightClick(RowPoint(L"Engine lab", 0)); }, L"Load filter file...");
        };
        EXPECT_TRUE(DriveDialog(choose, Choose(file.Path())));
        EXPECT_TRUE(DriveDialog(choose, [](HWND) {}));  // Cancelled
    });
    const kit::IniSection section(settings.Path(), L"Browser");
    EXPECT_EQ(section.ReadText(L"FilterFileName"), file.Path());
    EXPECT_EQ(section.ReadInt(L"FilterActive"), 1);
}

TEST_F(InstanceBrowser, RefusesAFileThatIsNoConfiguration) {
    configurationFile = store.File().Path();
    EXPECT_TRUE(Browse().starts_with(L"-4113 Unable to set configuration file"));
}

}  // namespace
}  // namespace gorq::test
