/*
 * Declares the implementation of IDialogs that gorqCreateDialogs hands out. Its state is an
 * environment, fixed at construction, and a help function that can be changed at any time; both
 * are passed along when a dialog that takes them is opened.
 */
#pragma once

#include "api/HelpCallback.h"
#include "kit/ole/ComObject.h"
#include "product/core/IDialogs.h"
#include "product/core/IEnvironment.h"

namespace hv::orq {

// The object form of the dialogs API: the functions, with an environment and a help function to go with them.
class CDialogs final : public kit::ComObject<IDialogs> {
public:
    // Does not test for null itself; gorqCreateDialogs refuses a null environment before it gets
    // here.
    explicit CDialogs(IEnvironment* environment) : environment_(environment) {}

    // Behaves like the free ShowDataStoreBrowserEx, not like the free function of the same name.
    void ShowDataStoreBrowser(vek::String& name, vek::String& storeType, vek::String& parameter) override;
    void SetHelpCallback(HelpFunction help, void* user) override;
    IInstList* ShowTreeNodeBrowser(IStore* store, const vek::String& title,
                                   const vek::String& configurationFile, const vek::String& userSettingsFile,
                                   HWND parent) override;
    void ClearTreeNodeBrowserCache(IStore* store) override;
    void VerifyAuthentication(IAuthentication* authentication, const vek::String& name,
                              const vek::String& storeType, vek::String& parameter) override;
    void EditDataStoreParameter(const vek::String& name, const vek::String& storeType, vek::String& parameter,
                                const vek::String& title) override;
    void LoadDataStoreParameter(const vek::String& name, vek::String& storeType,
                                vek::String& parameter) override;
    void SaveDataStoreParameter(const vek::String& name, const vek::String& storeType,
                                const vek::String& parameter) override;
    vek::String GetFilename(const vek::String& defaultFile, unsigned long& filterIndex,
                            const vek::String& storeType, const vek::String& title, const vek::String& filter,
                            const vek::String& defaultExtension, const vek::String& currentValue,
                            tDialogType dialogType) override;

private:
    // Needed by ShowDataStoreBrowser alone.
    kit::ComPtr<IEnvironment> environment_;
    // Used by ShowDataStoreBrowser and ShowTreeNodeBrowser. The user pointer is untyped, so the
    // object cannot keep its target alive; the caller must do so while the help function may be
    // called.
    gorq::HelpCallback help_;
};

}  // namespace hv::orq
