/*
 * Forms the exported, throwing surface of the dialogs API. Each function wraps one piece of work
 * in ModuleUse::Run and passes its result on; the dialogs themselves are implemented elsewhere.
 * The lambdas capture by reference, so text and index parameters that a dialog changes are changed
 * directly in the caller's variables. Apart from gorqCreateDialogs, which makes the object form of
 * the same functions, nothing here checks its arguments.
 */
#include "api/DialogsApi.h"

#include <new>

#include "api/CDialogs.h"
#include "api/browse/BrowsedStore.h"
#include "api/browse/BrowserWindowCache.h"
#include "api/browse/TreeNodeBrowser.h"
#include "api/files/FileNames.h"
#include "api/files/Help.h"
#include "api/stores/Authentication.h"
#include "api/stores/DataStoreBrowser.h"
#include "api/stores/ParameterEditing.h"
#include "api/stores/StoredDefinitions.h"
#include "binding/Exception.h"
#include "kit/ole/ModuleUse.h"

namespace hv::orq {

using vek::String;

IInstList* ShowTreeNodeBrowser(IStore* store, const String& title, const String& configurationFile,
                               const String& userSettingsFile, HWND parent) {
    return kit::ModuleUse::Run([&] {
        // The empty braces mean no help function. A caller who wants one goes through CDialogs,
        // which passes its own to the same implementation.
        return gorq::RunTreeNodeBrowser(store, title, configurationFile, userSettingsFile, parent, {});
    });
}

void ClearTreeNodeBrowserCache(IStore* store) {
    kit::ModuleUse::Run(
        [&] { gorq::BrowserWindowCache::Instance().ClearStore(gorq::BrowsedStore(store).Id()); });
}

void VerifyAuthentication(IAuthentication* authentication, const String& /*name*/,
                          const String& /*storeType*/, String& parameter) {
    // Only the parameter decides what is asked; name and store type are accepted to keep the
    // signature and are not passed on.
    kit::ModuleUse::Run([&] { gorq::VerifyAuthenticationImpl(authentication, parameter); });
}

void ShowDataStoreBrowser(String& name, String& storeType, String& parameter) {
    kit::ModuleUse::Run([&] { gorq::ShowDataStoreBrowserDialog(name, storeType, parameter); });
}

void ShowDataStoreBrowserEx(IEnvironment* /*environment*/, String& name, String& storeType, String& parameter,
                            HelpFunction help, void* user) {
    // Bundles function and user pointer for the implementation. The environment is not used, so a
    // null one makes no difference here.
    kit::ModuleUse::Run([&] { gorq::ShowDataStoreBrowserImpl(name, storeType, parameter, {help, user}); });
}

void EditDataStoreParameter(const String& /*name*/, const String& storeType, String& parameter,
                            const String& title) {
    kit::ModuleUse::Run([&] { gorq::EditDataStoreParameterImpl(storeType, parameter, title); });
}

void LoadDataStoreParameter(const String& name, String& storeType, String& parameter) {
    // The name is the key of the lookup; type and parameter are outputs.
    kit::ModuleUse::Run([&] { gorq::LoadDataStoreParameterImpl(name, storeType, parameter); });
}

void SaveDataStoreParameter(const String& name, const String& storeType, const String& parameter) {
    kit::ModuleUse::Run([&] { gorq::SaveDataStoreParameterImpl(name, storeType, parameter); });
}

bool ShowHelp(HWND& window, const String& helpFile, unsigned long context) {
    return kit::ModuleUse::Run([&] { return gorq::ShowHelpImpl(window, helpFile.CStr(), context); });
}

String GetFilename(const String& defaultFile, unsigned long& filterIndex, const String& storeType,
                   const String& title, const String& filter, const String& defaultExtension,
                   const String& currentValue, tDialogType dialogType) {
    return kit::ModuleUse::Run([&] {
        return gorq::GetFilenameImpl(defaultFile, filterIndex, storeType, title, filter, defaultExtension,
                                     currentValue, dialogType);
    });
}

IDialogs* gorqCreateDialogs(IEnvironment* environment) {
    return kit::ModuleUse::Run([&] {
        // Checked before anything is allocated, so a refused call leaves nothing to release.
        RaiseIfNull(environment, L"environment must not be NULL", ErrorCode::InvalidArgument);
        // The nothrow form returns null when memory runs out, and RaiseIfNull turns that into the
        // API's own exception with its OutOfMemory code instead of std::bad_alloc. Otherwise it
        // gives the pointer back.
        return RaiseIfNull(new (std::nothrow) CDialogs(environment), L"out of memory",
                           ErrorCode::OutOfMemory);
    });
}

}  // namespace hv::orq
