#include "Host.h"

#include <commdlg.h>

#include <array>

#include "binding/Startup.h"
#include "data/config/AppProfile.h"
#include "product/core/IEnvironment.h"
#include "standins/orq/OrqHost.h"

namespace gorq::test {

Host::Host() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kAppProfileKey);
    gorqInit();
    kit::ComPtr<hv::orq::IEnvironment> environment;
    orqCreateEnvironment(environment.GetAddressOf());
    dialogs = kit::Adopt(hv::orq::gorqCreateDialogs(environment.Get()));
    dialogs->SetHelpCallback(
        [](long context, void* user) {
            auto& self = *static_cast<Host*>(user);
            self.helpContexts.push_back(context);
            if (self.onHelp) self.onHelp();
        },
        this);
}

Host::~Host() {
    dialogs.Reset();
    EXPECT_EQ(gorqCleanup(), 0) << "a control is still alive";
    EXPECT_TRUE(!window.Handle() || IsWindowEnabled(window.Handle()));
}

std::wstring FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const hv::orq::Exception& error) {
        const std::wstring text = Text(error.GetText());
        return std::to_wstring(error.GetCode()) + text.substr(text.find(L"): ") + 2);
    }
    return {};
}

void ClickItem(HWND dialog, int id) {
    Click(GetDlgItem(dialog, id));
}

void Accept(HWND dialog) {
    ClickItem(dialog, IDOK);
}

void Cancel(HWND dialog) {
    ClickItem(dialog, IDCANCEL);
}

RECT RectOf(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

void ResizeTo(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 20, 20, width, height, SWP_NOZORDER);
    PumpMessages();
}

DialogDriver Choose(const std::wstring& file) {
    return [file](HWND) {
        TypeText(file);
        PressKey(VK_RETURN);
    };
}

std::wstring ShownFileName(HWND fileDialog) {
    std::array<wchar_t, MAX_PATH> name = {};
    SendMessageW(fileDialog, CDM_GETSPEC, name.size(), reinterpret_cast<LPARAM>(name.data()));
    return name.data();
}

std::wstring ShownFolder(HWND fileDialog) {
    std::array<wchar_t, MAX_PATH> path = {};
    SendMessageW(fileDialog, CDM_GETFOLDERPATH, path.size(), reinterpret_cast<LPARAM>(path.data()));
    const std::wstring folder = path.data();
    return folder.ends_with(L'\\') ? folder : folder + L'\\';
}

}  // namespace gorq::test
