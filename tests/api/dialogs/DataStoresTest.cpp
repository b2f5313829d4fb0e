#include <windows.h>

#include <commctrl.h>

#include "Host.h"
#include "ReplacedClass.h"
#include "kit/ole/ComObject.h"
#include "product/core/IAuthentication.h"
#include "standins/Qlm/Exports.h"
#include "standins/Qlm/PluginControl.h"
#include "support/TempFile.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

constexpr wchar_t kStoreName[] = L"Bench 4";

class DataStores : public Host {
protected:
    ~DataStores() override { qlmPluginConfig()->RemoveDefinition(kStoreName); }

    void Browse() { gorqDialogsShowDataStoreBrowser(dialogs.Get(), &name, &type, &parameter, &status); }
    std::wstring Store() const { return Text(name + L"|" + type + L"|" + parameter); }

    String name;
    String type;
    String parameter;
    const TempFile file{L"lab.json", "{}"};
};

// Selects an item of the manager's tree by typing, and gives its middle.
POINT SelectInTree(HWND manager, const wchar_t* text) {
    HWND tree = VisibleDescendants(manager, WC_TREEVIEWW).at(0);
    EXPECT_EQ(GetFocus(), tree);
    TypeText(text);
    RECT rect = {};
    TreeView_GetItemRect(tree, TreeView_GetSelection(tree), &rect, TRUE);
    return CenterOf(tree, rect);
}

TEST_F(DataStores, ADefinitionIsSavedWithoutItsPasswordUnlessThatStays) {
    name = kStoreName;
    const struct {
        String type;
        String saved;
        std::wstring loaded;
    } cases[] = {
        {L"AOP", L"<pwd e=\"1\">secret</pwd>", L"Bench 4|AOP|<pwd></pwd>"},
        {L"AOP", L"<pwd s=\"1\">secret</pwd>", L"Bench 4|AOP|<pwd s=\"1\">secret</pwd>"},
        {L"AOP", L"<a><pwd>inner</pwd></a><PWD>upper</PWD><pwd e=\"1\">x</pwd>",
         L"Bench 4|AOP|<a><pwd></pwd></a><PWD></PWD><pwd></pwd>"},
        {L"AOP", L"<pwd>a<pwd>b</pwd>secret</pwd><x>k</x>", L"Bench 4|AOP|<pwd></pwd><x>k</x>"},
        {L"AOP", L"<pwd>secret</pwd ><server>s1</server>", L"Bench 4|AOP|<pwd></pwd ><server>s1</server>"},
        {L"AOP", L"<!-- <pwd> --><x>k</x>", L"Bench 4|AOP|<!-- <pwd> --><x>k</x>"},
        {L"AOP", L"<x><![CDATA[<pwd>]]></x><pwd\ne='1'>secret</pwd>",
         L"Bench 4|AOP|<x><![CDATA[<pwd>]]></x><pwd></pwd>"},
        {L"MODEL", L"C:\\a.exp", L"Bench 4|MODEL|C:\\a.exp"},
    };
    for (const auto& definition : cases) {
        gorqSaveDataStoreParameter(&name, &definition.type, &definition.saved, &status);
        gorqDialogsLoadDataStoreParameter(dialogs.Get(), &name, &type, &parameter, &status);
        EXPECT_EQ(Store(), definition.loaded);
    }
    const String path = L"C:\\b.exp";
    gorqDialogsSaveDataStoreParameter(dialogs.Get(), &name, &type, &path, &status);
    gorqLoadDataStoreParameter(&name, &type, &parameter, &status);
    EXPECT_EQ(Store(), L"Bench 4|MODEL|C:\\b.exp");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FailureOf([&] { hv::orq::LoadDataStoreParameter(L"Nobody", type, parameter); }),
              L"-4125 Nobody is unknown");
}

using DataStoresDeathTest = DataStores;

TEST_F(DataStoresDeathTest, ADefinitionThatAnotherProcessSavedIsLoaded) {
    name = kStoreName;
    const String savedType = L"AOP";
    const String saved = L"<pwd s=\"1\">\u6e29</pwd>";
    EXPECT_EXIT((gorqSaveDataStoreParameter(&name, &savedType, &saved, &status), ExitProcess(status)),
                testing::ExitedWithCode(0), "");
    hv::orq::LoadDataStoreParameter(name, type, parameter);
    EXPECT_EQ(Store(), L"Bench 4|AOP|" + Text(saved));
}

TEST_F(DataStores, TheManagerGivesADefinitionByEnterOrDoubleClick) {
    hv::orq::SaveDataStoreParameter(kStoreName, L"ATF", L"C:\\lab.json");
    const DialogDriver ways[] = {
        [](HWND manager) {
            SelectInTree(manager, L"Bench");
            QueueKey(VK_RETURN);
        },
        [](HWND manager) { DoubleClick(SelectInTree(manager, L"Bench")); },
    };
    for (const DialogDriver& way : ways) {
        name = type = parameter = L"";
        ASSERT_TRUE(DriveDialog([&] { gorqShowDataStoreBrowser(&name, &type, &parameter, &status); }, way));
        EXPECT_EQ(Store(), L"Bench 4|ATF|C:\\lab.json");
    }
}

TEST_F(DataStores, TheManagerEditsANewStoreOfATypeAndStaysOpenWhenThatIsCancelled) {
    ASSERT_TRUE(DriveDialog([&] { Browse(); },
                            [&](HWND manager) {
                                const POINT item = SelectInTree(manager, L"ATF");
                                EXPECT_TRUE(DriveDialog([&] { DoubleClick(item); }, Cancel));
                                EXPECT_TRUE(DriveDialog([&] { Accept(manager); }, Choose(file.Path())));
                            }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Store(), std::wstring(L"|ATF|") + file.Path());
}

TEST_F(DataStores, TheManagerAsksForHelpFollowsItsBorderAndChangesNothingWhenClosed) {
    hv::orq::SaveDataStoreParameter(kStoreName, L"ATF", L"C:\\lab.json");
    parameter = L"kept";
    hv::orq::ShowDataStoreBrowser(name, type, parameter);  // Without a type, this form opens nothing.

    const auto drive = [&](HWND manager) {
        Accept(manager);  // A heading is selected.
        ClickItem(manager, kHelpButton);
        const RECT smallest = RectOf(manager);
        ResizeTo(manager, 10, 10);
        EXPECT_EQ(kit::Width(RectOf(manager)), kit::Width(smallest));
        SaveScreenshot(manager, L"data-storage-manager");

        HWND tree = VisibleDescendants(manager, WC_TREEVIEWW).at(0);
        RECT expectedTree = RectOf(tree);
        expectedTree.right += 300;
        expectedTree.bottom += 200;
        RECT expectedHelp = RectOf(GetDlgItem(manager, kHelpButton));
        OffsetRect(&expectedHelp, 300, 200);
        ResizeTo(manager, kit::Width(smallest) + 300, kit::Height(smallest) + 200);
        EXPECT_EQ(RectOf(tree), expectedTree);
        EXPECT_EQ(RectOf(GetDlgItem(manager, kHelpButton)), expectedHelp);
        SaveScreenshot(manager, L"data-storage-manager-large");
        QueueKey(VK_ESCAPE);
    };
    ASSERT_TRUE(DriveDialog([&] { Browse(); }, drive));
    EXPECT_EQ(status, -3001);
    EXPECT_EQ(Store(), L"||kept");
    EXPECT_EQ(helpContexts, std::vector<long>{10112});

    dialogs->SetHelpCallback(nullptr, nullptr);
    status = 0;
    ASSERT_TRUE(DriveDialog([&] { Browse(); }, [](HWND manager) { ClickItem(manager, kHelpButton); }));
    EXPECT_EQ(helpContexts.size(), 1U);
}

TEST_F(DataStores, TheFileBasedTypesEditTheFileElement) {
    const TempFile schema(L"model.EXP", "");
    const std::wstring element = std::wstring(L"<filename>") + file.Path() + L"</filename>";
    const std::wstring schemaElement = std::wstring(L"<filename>") + schema.Path() + L"</filename>";
    const struct {
        String type;
        std::wstring parameter;
        std::wstring startName;
        std::wstring chosen;
        std::wstring result;
    } cases[] = {
        {L"atf", schema.Path(), L"model.EXP", file.Path(), L"|atf|" + element},
        {L"ATF", L"<pwd>a/b</pwd>", L"", file.Path(), L"|ATF|" + element + L"<pwd>a/b</pwd>"},
        {L"MODEL", element, L"lab.json", schema.Path(), L"|MODEL|" + schemaElement},
        {L"MODEL", L"", L"", file.Path(), L"|ATF|" + element + L"<loadmode>MODEL</loadmode>"},
    };
    for (const auto& edit : cases) {
        type = edit.type;
        parameter = edit.parameter;
        ASSERT_TRUE(DriveDialog([&] { Browse(); },
                                [&](HWND dialog) {
                                    EXPECT_EQ(kit::WindowText(dialog), L"Open source");
                                    EXPECT_EQ(ShownFileName(dialog), edit.startName);
                                    Choose(edit.chosen)(dialog);
                                }));
        EXPECT_EQ(Store(), edit.result);
    }
}

TEST_F(DataStores, APluginControlEditsTheParameterByKeyboard) {
    type = L"AOP";
    parameter = L"<port>7</port><user>ada</user>";
    const String title = L"Connect";
    ASSERT_TRUE(DriveDialog([&] { gorqEditDataStoreParameter(&name, &type, &parameter, &title, &status); },
                            [](HWND dialog) {
                                EXPECT_EQ(kit::WindowText(dialog), L"Connect");
                                PressKey(VK_RETURN);  // Without a server the control gives no text.
                                TypeText(L"mars");
                                PressKey(VK_TAB);
                                EXPECT_EQ(kit::WindowText(GetFocus()), L"ada");
                                EXPECT_LT(RectOf(GetFocus()).right, RectOf(GetDlgItem(dialog, IDOK)).left);
                                SaveScreenshot(dialog, L"source-open");
                                PressKey(VK_TAB);
                                EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
                                Accept(dialog);
                            }));
    EXPECT_EQ(Store(), L"|AOP|<port>7</port><pwd></pwd><server>mars</server><user>ada</user>");
}

TEST_F(DataStores, AFailedEditKeepsTheParameter) {
    parameter = L"<server>mars</server>";
    const auto edit = [&](const wchar_t* storeType) {
        return FailureOf([&] { dialogs->EditDataStoreParameter({}, storeType, parameter, {}); });
    };
    EXPECT_EQ(edit(L"Tape"), L"-4125 No plugin configuration found for store type");
    EXPECT_TRUE(DriveDialog([&] { EXPECT_EQ(edit(L"AOP"), L"-3001 plugin ocx canceled by user"); }, Cancel));
    EXPECT_TRUE(DriveDialog([&] { EXPECT_EQ(edit(L"ATF"), L"-3001 Filename dialog canceled"); }, Cancel));
    EXPECT_EQ(Store(), L"||<server>mars</server>");
}

TEST_F(DataStores, CopeWithControlsThatAreNotInstalled) {
    const auto fail = []() -> kit::ComPtr<IUnknown> { throw kit::ComError(REGDB_E_CLASSNOTREG); };
    kit::ComClass tree = {.create = fail};
    CLSIDFromProgID(L"Standins.DataStoreTree.1", &tree.id);
    const kit::ComClass plugin = {.id = standins::kPluginControlClass, .create = fail};
    const ReplacedClass withoutTree(tree);
    const ReplacedClass withoutPlugin(plugin);

    EXPECT_EQ(
        FailureOf([&] { hv::orq::ShowDataStoreBrowserEx(nullptr, name, type, parameter, nullptr, nullptr); }),
        L"-3002 Data Store Browser returned unknown error");
    type = L"AOP";
    parameter = L"<server>mars</server>";
    ASSERT_TRUE(DriveDialog([&] { Browse(); }, Accept));  // Which does not end it.
    EXPECT_EQ(status, -3001);
}

struct RecordingAuthentication : kit::ComObject<hv::orq::IAuthentication> {
    void Authenticate(const String& user, const String& password) override {
        calls += Text(user + L"|" + password + L";");
        if (password.IsEmpty()) throw hv::orq::Exception(-77, L"(1): refused");
    }
    std::wstring calls;
};

TEST_F(DataStores, ThePasswordIsAskedForOnlyWhenNeeded) {
    const auto authentication = kit::MakeCom<RecordingAuthentication>();
    const auto verify = [&] {
        status = 0;
        gorqDialogsVerifyAuthentication(dialogs.Get(), authentication.Get(), &name, &type, &parameter,
                                        &status);
    };
    for (const wchar_t* noNeed : {L"C:\\lab.json", L"<pwd s=\"1\">x</pwd>", L"<pwd e=\"1\">x</pwd>"}) {
        parameter = noNeed;
        verify();
    }
    parameter = L"<pwd\r\ne=\"1\" x='>'>x</pwd>";
    EXPECT_FALSE(DriveDialog(verify, Cancel));
    EXPECT_EQ(status, 0);
    parameter = L"<pwd></pwd>";
    gorqVerifyAuthentication(nullptr, &name, &type, &parameter, &status);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(DriveDialog(verify, Cancel));
    EXPECT_EQ(status, -3001);
    EXPECT_EQ(authentication->calls, L"");

    ASSERT_TRUE(DriveDialog(verify, [](HWND dialog) {
        EXPECT_EQ(kit::WindowText(dialog), L"Enter your password");
        TypeText(L"Open sesame");
        SaveScreenshot(dialog, L"password");
        QueueKey(VK_RETURN);
    }));
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(DriveDialog(verify, Accept));
    EXPECT_EQ(status, -77);
    EXPECT_EQ(authentication->calls, L"|Open sesame;|;");
    EXPECT_EQ(Store(), L"||<pwd></pwd>");
}

}  // namespace
}  // namespace gorq::test
