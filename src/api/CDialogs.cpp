/*
 * Implements the dialogs object by forwarding to the free functions of the dialogs API, adding the
 * environment and help function that the object holds. Only the tree node browser skips its free
 * function, because that one has no way to take a help function.
 */
#include "api/CDialogs.h"

#include "api/DialogsApi.h"
#include "api/browse/TreeNodeBrowser.h"
#include "kit/ole/ModuleUse.h"

namespace hv::orq {

using vek::String;

void CDialogs::ShowDataStoreBrowser(String& name, String& storeType, String& parameter) {
    // Takes the Ex form, so an empty store type opens the manager even when a parameter is given.
    ShowDataStoreBrowserEx(environment_.Get(), name, storeType, parameter, help_.function, help_.user);
}

void CDialogs::SetHelpCallback(HelpFunction help, void* user) {
    // Function and user pointer are replaced together and apply to dialogs opened from now on.
    help_ = {help, user};
}

IInstList* CDialogs::ShowTreeNodeBrowser(IStore* store, const String& title, const String& configurationFile,
                                         const String& userSettingsFile, HWND parent) {
    // Calls the implementation directly, so it needs the ModuleUse::Run that the free function
    // would otherwise supply.
    return kit::ModuleUse::Run([&] {
        return gorq::RunTreeNodeBrowser(store, title, configurationFile, userSettingsFile, parent, help_);
    });
}

void CDialogs::ClearTreeNodeBrowserCache(IStore* store) {
    // The orq:: prefix selects the free function. Without it the name would find this method,
    // which would call itself without end. The same holds for the forwarding methods below.
    orq::ClearTreeNodeBrowserCache(store);
}

void CDialogs::VerifyAuthentication(IAuthentication* authentication, const String& name,
                                    const String& storeType, String& parameter) {
    orq::VerifyAuthentication(authentication, name, storeType, parameter);
}

void CDialogs::EditDataStoreParameter(const String& name, const String& storeType, String& parameter,
                                      const String& title) {
    orq::EditDataStoreParameter(name, storeType, parameter, title);
}

void CDialogs::LoadDataStoreParameter(const String& name, String& storeType, String& parameter) {
    orq::LoadDataStoreParameter(name, storeType, parameter);
}

void CDialogs::SaveDataStoreParameter(const String& name, const String& storeType, const String& parameter) {
    orq::SaveDataStoreParameter(name, storeType, parameter);
}

String CDialogs::GetFilename(const String& defaultFile, unsigned long& filterIndex, const String& storeType,
                             const String& title, const String& filter, const String& defaultExtension,
                             const String& currentValue, tDialogType dialogType) {
    return orq::GetFilename(defaultFile, filterIndex, storeType, title, filter, defaultExtension,
                            currentValue, dialogType);
}

}  // namespace hv::orq
