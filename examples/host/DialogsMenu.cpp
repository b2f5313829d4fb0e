/*
 * Fills a menu from a table of captions and member functions, and runs the chosen one against the
 * dialogs API. OnCommand turns an id into a table entry, and reports the line it returns or the
 * error it throws. The entries share the data store's name, type and parameter, so that one can be
 * picked, then edited, then saved. The constructor starts the library and the destructor stops it,
 * after the objects taken from it are released.
 */
#include "DialogsMenu.h"

#include <filesystem>
#include <iterator>
#include <utility>

#include "Elements.h"
#include "binding/Exception.h"
#include "binding/Startup.h"
#include "product/core/IAuthentication.h"
#include "product/core/IEnvironment.h"
#include "product/core/IInstList.h"
#include "standins/orq/OrqHost.h"

namespace example {
namespace {

using hv::vek::String;

// The entries take consecutive ids from here in the order of the table: seven entries use 100 to
// 106.
constexpr UINT kFirstCommand = 100;

}  // namespace

const DialogsMenu::Entry DialogsMenu::kEntries[] = {
    {L"Pick &instances...", &DialogsMenu::PickInstances},
    {L"Pick a &data store...", &DialogsMenu::PickDataStore},
    {L"&Edit its parameter...", &DialogsMenu::EditParameter},
    {L"&Save it as \"Example\"", &DialogsMenu::SaveDefinition},
    {L"Ask for a &password (it is \"example\")...", &DialogsMenu::AskForPassword},
    {L"Choose a &file...", &DialogsMenu::ChooseFile},
    {L"Show a &help file...", &DialogsMenu::ShowHelp},
};

DialogsMenu::DialogsMenu(std::function<void(const std::wstring&)> report) : report_(std::move(report)) {
    ComPtr<hv::orq::IEnvironment> environment;
    Check(orqCreateEnvironment(environment.GetAddressOf()), "Creating the environment");
    gorqInit();
    *dialogs_.GetAddressOf() = hv::orq::gorqCreateDialogs(environment.Get());
    // The callback gets this object's address, so the object must stay in place while the dialogs
    // can call it.
    dialogs_->SetHelpCallback(
        [](long context, void* self) {
            static_cast<DialogsMenu*>(self)->report_(L"Help was asked for, context " +
                                                     std::to_wstring(context));
        },
        this);
}

DialogsMenu::~DialogsMenu() {
    // The plain forms do not throw.
    long status = 0;
    // The order matters: the cache is cleared while the store is still held, and both pointers are
    // released by hand because the members would otherwise go after gorqCleanup.
    if (store_) gorqClearTreeNodeBrowserCache(store_.Get(), &status);
    store_.Reset();
    dialogs_.Reset();
    gorqCleanup();
}

// Must come before a command is run, as the dialogs that take an owner get window_. The window
// owns the menu from SetMenu on.
void DialogsMenu::AddTo(HWND window) {
    window_ = window;
    HMENU entries = CreatePopupMenu();
    UINT id = kFirstCommand;
    for (const Entry& entry : kEntries) AppendMenuW(entries, MF_STRING, id++, entry.text);
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(entries), L"&Dialogs");
    SetMenu(window, bar);
}

void DialogsMenu::SetStore(IUnknown* store, const std::wstring& configurationFile) {
    // Becomes null if the object lacks the interface.
    store_ = As<hv::orq::IStore>(store);
    configurationFile_ = configurationFile;
}

void DialogsMenu::OnCommand(UINT id) {
    // Ignores ids of other controls. Id 102, for instance, runs entry 2, which edits the
    // parameter.
    if (id < kFirstCommand || id >= kFirstCommand + std::size(kEntries)) return;
    try {
        report_((this->*kEntries[id - kFirstCommand].run)());
    } catch (const hv::orq::Exception& error) {
        report_(L"Code " + std::to_wstring(error.GetCode()) + L" " + error.GetText().CStr());
    }
}

std::wstring DialogsMenu::PickInstances() {
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / L"gorq_example.ini";
    ComPtr<hv::orq::IInstList> list;
    *list.GetAddressOf() = dialogs_->ShowTreeNodeBrowser(store_.Get(), L"Pick instances", configurationFile_,
                                                         settings.c_str(), window_);
    // Two instances named A and B give "2 picked, A, B".
    std::wstring text = std::to_wstring(list->GetCount()) + L" picked";
    for (size_t index = 0; index < list->GetCount(); ++index)
        text += L", " + NameOf(list->GetItem(index).Get());
    return text;
}

std::wstring DialogsMenu::PickDataStore() {
    // Starts with an empty type, unlike EditParameter, which passes the type chosen before. The
    // member is set after the dialog has returned, so an exception leaves the old type in place.
    String storeType;
    dialogs_->ShowDataStoreBrowser(name_, storeType, parameter_);
    storeType_ = storeType;
    return DescribeDataStore();
}

std::wstring DialogsMenu::EditParameter() {
    dialogs_->ShowDataStoreBrowser(name_, storeType_, parameter_);
    return DescribeDataStore();
}

std::wstring DialogsMenu::SaveDefinition() {
    name_ = L"Example";
    dialogs_->SaveDataStoreParameter(name_, storeType_, parameter_);
    // Reading the definition back means that the line reported describes what was stored, not what
    // was passed in.
    dialogs_->LoadDataStoreParameter(name_, storeType_, parameter_);
    return DescribeDataStore();
}

std::wstring DialogsMenu::AskForPassword() {
    ComPtr<hv::orq::IAuthentication> authentication;
    orqCreateAuthentication(L"example", authentication.GetAddressOf());
    String parameter = L"<pwd></pwd>";
    // The line below is reached if this call returns without throwing; an hv::orq::Exception is
    // reported by OnCommand instead.
    dialogs_->VerifyAuthentication(authentication.Get(), {}, {}, parameter);
    return L"The password was accepted";
}

std::wstring DialogsMenu::ChooseFile() {
    unsigned long filterIndex = 0;
    // The filter is made of pairs of a label and a pattern, each part closed by a bar.
    return std::wstring(dialogs_->GetFilename({}, filterIndex, L"ATF", L"Choose a file",
                                              L"Stores (*.json)|*.json|All files (*.*)|*.*|", L"json", {},
                                              hv::orq::eOpenDialog));
}

std::wstring DialogsMenu::ShowHelp() {
    unsigned long filterIndex = 0;
    const String file = dialogs_->GetFilename({}, filterIndex, L"Help", L"Show a help file",
                                              L"Help files|*.chm;*.hlp|", {}, {}, hv::orq::eOpenDialog);
    hv::orq::ShowHelp(window_, file, 0);
    return std::wstring(file);
}

// The parameter may hold a password, so it is not shown.
std::wstring DialogsMenu::DescribeDataStore() const {
    return std::wstring(L"Data store \"" + name_ + L"\" of type " + storeType_);
}

}  // namespace example
