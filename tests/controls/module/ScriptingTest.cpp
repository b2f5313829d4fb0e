// The script host runs in a folder of its own, so only the registry can lead it to the product's libraries.

#include <windows.h>

#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

// Scripts quit with this number only at their last line. A failed check quits with its own small
// number, which tells from the exit code which one it was.
constexpr DWORD kPassed = 42;

// Sets the folder entries under HKEY_LOCAL_MACHINE and clears them before and after each test, so
// the process must be allowed to write there.
class ScriptingTest : public testing::Test {
protected:
    // A run that was cut short may have left them.
    ScriptingTest() { RemoveFolders(); }
    ~ScriptingTest() override { RemoveFolders(); }

    static void SetBinDir() { SetFolder(L"ORQ", L"binDir"); }
    static void SetIcuDir() { SetFolder(L"VEK Shared", L"icuDir"); }

    static DWORD RunScript(std::string_view text) {
        // The file has to exist until the script host has ended, which holds because RunProgram's
        // exit code is returned before script goes out of scope. Its extension tells cscript which
        // engine to use.
        const TempFile script(L"script.vbs", text);
        return RunProgram(SystemFolder() / L"cscript.exe", {L"//nologo", script.Path()}, script.Folder());
    }

    // Takes the whole tree under kMaker, not just the two values. A tree that is not there is no
    // error, so the result is ignored.
    static void RemoveFolders() { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kMaker); }

private:
    static constexpr wchar_t kMaker[] = L"Software\\Halvorn";

    static void SetFolder(const std::wstring& product, const wchar_t* name) {
        // The parentheses make the literal and product a std::wstring first; kMaker and a literal
        // alone could not be added.
        const std::wstring key = kMaker + (L"\\Common\\" + product);
        const std::wstring folder = ProgramFolder();
        // REG_SZ data is measured in bytes and includes the closing zero: a folder of 10
        // characters needs 22.
        const auto bytes = static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t));
        ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, folder.c_str(), bytes),
                  ERROR_SUCCESS);
    }
};

// Late binding has to convert types: limit is a text that is assigned to a number and to a
// caption. Near the end the script drops the browser but keeps its tree, and setting a property on
// that must raise an error the script can catch, not bring the host down.
TEST_F(ScriptingTest, AScriptCreatesTheControlsAndDropsOneBeforeItsParts) {
    SetBinDir();
    SetIcuDir();
    EXPECT_EQ(RunScript(R"(
        Set browser = CreateObject("GORQ.TreeNodeBrowserCtrl.1")
        Set tree = browser.BrowseTree
        limit = "25"
        tree.MaxData = limit
        If browser.BrowseTree.MaxData <> 25 Then WScript.Quit 1
        browser.ShowSearchList = False
        If browser.ShowSearchList Then WScript.Quit 2
        browser.SearchList.Caption = limit
        If browser.SearchList.Caption <> "25" Then WScript.Quit 3
        If browser.MarkedElements.Count <> 0 Then WScript.Quit 4
        If Not browser.MarkedElements.Item(1) Is Nothing Then WScript.Quit 5
        Set browser.SelectType = Nothing
        browser.RefreshAll

        Set list = CreateObject("GORQ.PropertyListCtrl.1")
        browser.Font.Italic = True
        Set list.Font = browser.Font
        If Not list.Font.Italic Then WScript.Quit 6
        list.Refresh

        Set browser = Nothing
        On Error Resume Next
        tree.MaxData = 5
        If Err.Number = 0 Then WScript.Quit 7
        WScript.Quit 42
    )"),
              kPassed);
}

TEST_F(ScriptingTest, WithoutEitherFolderCreatingFailsEachTimeAndTheScriptGoesOn) {
    // Three rounds: no folder, only the first, only the second. The plus turns the lambda into a
    // function pointer, since the list's elements must all have one type.
    for (void (*install)() : {+[] {}, SetBinDir, SetIcuDir}) {
        // Without this the last round would still have the folder of the round before, and
        // creating would have both.
        RemoveFolders();
        install();
        // The first class is tried again after two failures, to see that a failed creation spoils
        // nothing for the next. Err.Clear keeps an earlier error from passing for a new one.
        EXPECT_EQ(RunScript(R"(
            On Error Resume Next
            For Each name In Array("TreeNodeBrowserCtrl", "PropertyListCtrl", "TreeNodeBrowserCtrl")
                Err.Clear
                Set control = CreateObject("GORQ." & name & ".1")
                If Err.Number = 0 Then WScript.Quit 1
            Next
            WScript.Quit 42
        )"),
                  kPassed);
    }
}

}  // namespace
}  // namespace gorq::test
