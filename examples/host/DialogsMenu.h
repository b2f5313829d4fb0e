#pragma once

#include <functional>
#include <string>

#include "Com.h"
#include "api/DialogsApi.h"
#include "product/core/IStore.h"

namespace example {

// The menu "Dialogs", which tries each function of the dialogs API. It keeps the product core started.
class DialogsMenu {
public:
    // `report` gets one line for each outcome and each request for help.
    explicit DialogsMenu(std::function<void(const std::wstring&)> report);
    ~DialogsMenu();
    DialogsMenu(const DialogsMenu&) = delete;
    DialogsMenu& operator=(const DialogsMenu&) = delete;

    void AddTo(HWND window);
    void SetStore(IUnknown* store, const std::wstring& configurationFile);
    void OnCommand(UINT id);

private:
    struct Entry {
        const wchar_t* text;
        std::wstring (DialogsMenu::*run)();
    };
    static const Entry kEntries[];

    std::wstring PickInstances();
    std::wstring PickDataStore();
    std::wstring EditParameter();
    std::wstring SaveDefinition();
    std::wstring AskForPassword();
    std::wstring ChooseFile();
    std::wstring ShowHelp();

    std::wstring DescribeDataStore() const;

    std::function<void(const std::wstring&)> report_;
    HWND window_ = nullptr;
    ComPtr<hv::orq::IDialogs> dialogs_;
    ComPtr<hv::orq::IStore> store_;
    hv::vek::String configurationFile_;
    // The data store that was picked or edited last.
    hv::vek::String name_;
    hv::vek::String storeType_ = L"AOP";
    hv::vek::String parameter_;
};

}  // namespace example
