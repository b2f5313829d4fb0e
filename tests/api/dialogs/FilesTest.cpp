#include <windows.h>

#include <dlgs.h>

#include <memory>

#include "Host.h"
#include "data/config/AppProfile.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

class FileNames : public Host {
protected:
    // Through the plain form of the object; empty when it gives nothing.
    std::wstring Ask(long dialogType, const String& defaultFile = {}, const String& currentValue = {}) {
        const std::unique_ptr<String> path(gorqDialogsGetFilename(dialogs.Get(), &defaultFile, &index, &type,
                                                                  &title, &filter, &extension, &currentValue,
                                                                  dialogType, &status));
        return path ? Text(*path) : L"";
    }

    const String type = L"ATF";
    const String title = L"Pick one";
    const String filter = L"Stores|*.json|Texts|*.txt|All|*.*|";
    const String extension = L"json";
    unsigned long index = 0;
};

TEST_F(FileNames, RemembersFolderAndFilterForEachTypeAndKind) {
    const TempFile file(L"new.txt");
    ASSERT_TRUE(DriveDialog([&] { EXPECT_EQ(Ask(hv::orq::eSaveDialog), file.Path()); },
                            [&](HWND dialog) {
                                EXPECT_EQ(kit::WindowText(dialog), L"Pick one");
                                SendDlgItemMessageW(dialog, cmb1, WM_KEYDOWN, VK_DOWN, 0);
                                Choose(file.Path())(dialog);
                            }));
    EXPECT_EQ(index, 2U);
    const kit::Profile saved = AppProfile(L"PluginFileDialogSaveATF");
    EXPECT_EQ(saved.ReadText(L"PathName"), file.Folder());
    EXPECT_EQ(saved.ReadText(L"FileName"), L"new.txt");
    EXPECT_EQ(saved.ReadText(L"Index"), L"2");
    EXPECT_FALSE(AppProfile(L"PluginFileDialogOpenATF").ReadText(L"PathName"));

    index = 0;
    ASSERT_TRUE(DriveDialog([&] { EXPECT_EQ(Ask(hv::orq::eSaveDialog, L"C:\\unused.txt"), L""); },
                            [&](HWND dialog) {
                                EXPECT_EQ(ShownFolder(dialog), file.Folder());
                                EXPECT_EQ(ShownFileName(dialog), L"");
                                EXPECT_EQ(SendDlgItemMessageW(dialog, cmb1, CB_GETCURSEL, 0, 0), 1);
                                EXPECT_FALSE(IsWindowEnabled(window.Handle()));
                            }));
    EXPECT_EQ(status, -3001);
    EXPECT_EQ(index, 2U);
}

TEST_F(FileNames, StartsAtTheDefaultFileWhenThereIsACurrentValue) {
    const TempFile file(L"lab.json", "{}");
    const String path = file.Path();
    std::unique_ptr<String> chosen;
    ASSERT_TRUE(DriveDialog(
        [&] {
            chosen.reset(
                gorqGetFilename(&path, &index, &type, &title, &filter, &extension, &path, 0, &status));
        },
        Accept));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Text(*chosen), file.Path());
    EXPECT_EQ(index, 1U);
}

TEST_F(FileNames, RefusesAnUnknownKindOfDialog) {
    EXPECT_EQ(FailureOf([&] {
                  hv::orq::GetFilename({}, index, type, title, filter, extension, {},
                                       hv::orq::tDialogType{2});
              }),
              L"-1001 undefined dialog Type");
}

// Takes the place of the viewer, to which WinHelp sends its requests.
class WinHelpViewer : public kit::Window {
public:
    WinHelpViewer() {
        const WNDCLASSW viewerClass = {.lpfnWndProc = DefWindowProcW, .lpszClassName = L"MS_WINHELP"};
        RegisterClassW(&viewerClass);
        Create({.className = viewerClass.lpszClassName, .style = WS_POPUP});
    }

    std::string request;  // "command data file"

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        struct Header {
            WORD size;
            WORD command;
            LONG data;
            LONG reserved;
            WORD fileOffset;
        };
        if (message != WM_COPYDATA) return Window::HandleMessage(message, wParam, lParam);
        const auto* bytes = static_cast<const char*>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->lpData);
        const auto& header = *reinterpret_cast<const Header*>(bytes);
        request = std::to_string(header.command) + ' ' + std::to_string(header.data) + ' ' +
                  (bytes + header.fileOffset);
        return TRUE;
    }
};

using Help = Host;

TEST_F(Help, GoesToWinHelpOrHtmlHelpByExtension) {
    const WinHelpViewer viewer;
    const TempFile file(L"manual.HLP", "");
    const std::wstring path = file.Path();
    const std::string narrowPath(path.begin(), path.end());
    HWND owner = window.Handle();

    EXPECT_FALSE(hv::orq::ShowHelp(owner, L"", 12));
    EXPECT_TRUE(hv::orq::ShowHelp(owner, L"missing.chm::/start.htm", 12));
    EXPECT_TRUE(GetModuleHandleW(L"hhctrl.ocx"));
    EXPECT_EQ(viewer.request, "");

    EXPECT_TRUE(hv::orq::ShowHelp(owner, file.Path(), 12));
    EXPECT_EQ(viewer.request, "1 12 " + narrowPath);
    EXPECT_TRUE(hv::orq::ShowHelp(owner, file.Path(), 0));
    EXPECT_EQ(viewer.request, "3 0 " + narrowPath);
}

}  // namespace
}  // namespace gorq::test
