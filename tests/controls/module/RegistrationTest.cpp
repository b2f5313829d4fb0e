#include <windows.h>

#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

struct Class {
    std::wstring id;
    std::wstring progId;
    std::wstring name;
    std::wstring toolboxBitmap;  // Controls have one.

    std::wstring Key() const { return L"CLSID\\" + id; }
};

const Class kClasses[] = {
    {L"{6E9D01DB-FDF2-11D6-90EF-00C0F04C1E46}", L"GORQ.TreeNodeBrowserCtrl.1",
     L"HV ORQ Tree Node Browser Control", L"1"},
    {L"{A0E9C272-65C7-42B2-83FF-CDE86BB882EA}", L"GORQ.PropertyListCtrl.1", L"HV ORQ Property List Control",
     L"3"},
    {L"{6E9D01DC-FDF2-11D6-90EF-00C0F04C1E46}", L"GORQ.TreeNodeBrowserPropPage.1",
     L"HV ORQ Tree Node Browser Property Page"},
    {L"{3D5609B7-5304-11D7-9133-00C0F04C1E46}", L"TreeNodeBrowser.BrowseTreePropPage.1",
     L"HV ORQ Browse Tree Property Page"},
    {L"{EF7EB9D6-E4FA-483C-BF0E-C1A5096B0CCB}", L"GORQ.PropertyListPropPage.1",
     L"HV ORQ Property List Property Page"},
};
const std::wstring kLibrary = L"{6E9D01D8-FDF2-11D6-90EF-00C0F04C1E46}";

std::wstring Value(const std::wstring& key, const wchar_t* name = nullptr) {
    std::array<wchar_t, 512> text = {};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return text.data();
}

bool Exists(const std::wstring& key) {
    HKEY opened = nullptr;
    return RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), &opened) == ERROR_SUCCESS &&
           RegCloseKey(opened) == ERROR_SUCCESS;
}

// It runs in the folder of the product libraries, which are found there when no installation is registered.
DWORD RunSystemProgram(const wchar_t* name, const std::vector<std::wstring>& arguments) {
    std::array<wchar_t, MAX_PATH> folder = {};
    GetSystemDirectoryW(folder.data(), MAX_PATH);
    return RunProgram(std::filesystem::path(folder.data()) / name, arguments, ProgramFolder());
}

class RegistrationTest : public testing::Test {
protected:
    ~RegistrationTest() override { EXPECT_EQ(Regsvr32({}), 0U); }

    DWORD Regsvr32(std::vector<std::wstring> arguments) const {
        arguments.insert(arguments.end(), {L"/s", module_});
        return RunSystemProgram(L"regsvr32.exe", arguments);
    }

    const std::wstring module_ = ProgramFolder() / L"gorq.dll";
};

TEST_F(RegistrationTest, UnregisteringLeavesNothingAndRegisteringBringsItAllBack) {
    ASSERT_EQ(Regsvr32({L"/u"}), 0U);
    EXPECT_FALSE(Exists(L"TypeLib\\" + kLibrary));
    EXPECT_FALSE(Exists(L"Interface\\{6E9D01D9-FDF2-11D6-90EF-00C0F04C1E46}"));
    EXPECT_FALSE(Exists(L"Interface\\{6E9D01DA-FDF2-11D6-90EF-00C0F04C1E46}"));
    for (const Class& each : kClasses) EXPECT_FALSE(Exists(each.Key()) || Exists(each.progId));
    EXPECT_EQ(Regsvr32({L"/u"}), 0U) << "what is not registered counts as removed";

    ASSERT_EQ(Regsvr32({}), 0U);
    for (const Class& each : kClasses) {
        EXPECT_EQ(Value(each.Key()), each.name);
        EXPECT_EQ(Value(each.progId + L"\\CLSID"), each.id);
        EXPECT_EQ(Value(each.Key() + L"\\InprocServer32"), module_);
        EXPECT_EQ(Value(each.Key() + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
        EXPECT_EQ(Exists(each.Key() + L"\\Control"), !each.toolboxBitmap.empty());
        if (each.toolboxBitmap.empty()) continue;
        EXPECT_EQ(Value(each.Key() + L"\\MiscStatus\\1"), L"131473");
        EXPECT_EQ(Value(each.Key() + L"\\ToolboxBitmap32"), module_ + L", " + each.toolboxBitmap);
        EXPECT_EQ(Value(each.Key() + L"\\TypeLib"), kLibrary);
    }
}

TEST(Scripting, AScriptCreatesTheControlAndDropsItBeforeItsParts) {
    const TempFile script(L"script.vbs", R"(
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
        Set browser = Nothing
        On Error Resume Next
        tree.MaxData = 5
        If Err.Number = 0 Then WScript.Quit 6
        WScript.Quit 42
    )");
    EXPECT_EQ(RunSystemProgram(L"cscript.exe", {L"//nologo", script.Path()}), 42U);
}

}  // namespace
}  // namespace gorq::test
