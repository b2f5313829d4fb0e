#pragma once

#include <unknwn.h>

#include "hv/vek/String.h"

namespace hv::orq {

struct IAuthentication;
struct IInstList;
struct IStore;

enum tDialogType : int { eOpenDialog = 0, eSaveDialog = 1 };

// Called when the user asks a dialog for help.
using HelpFunction = void (*)(long context, void* user);

// The dialogs as an object, made by gorqCreateDialogs. The operations are those of the functions of the same
// names in api/DialogsApi.h and throw hv::orq::Exception as they do.
struct IDialogs : IUnknown {
    // As ShowDataStoreBrowserEx, with the object's environment and help function.
    virtual void ShowDataStoreBrowser(vek::String& name, vek::String& storeType, vek::String& parameter) = 0;
    // Sets the help function of the two browser dialogs; null switches their help off.
    virtual void SetHelpCallback(HelpFunction help, void* user) = 0;
    virtual IInstList* ShowTreeNodeBrowser(IStore* store, const vek::String& title,
                                           const vek::String& configurationFile,
                                           const vek::String& userSettingsFile, HWND parent) = 0;
    virtual void ClearTreeNodeBrowserCache(IStore* store) = 0;
    virtual void VerifyAuthentication(IAuthentication* authentication, const vek::String& name,
                                      const vek::String& storeType, vek::String& parameter) = 0;
    virtual void EditDataStoreParameter(const vek::String& name, const vek::String& storeType,
                                        vek::String& parameter, const vek::String& title) = 0;
    virtual void LoadDataStoreParameter(const vek::String& name, vek::String& storeType,
                                        vek::String& parameter) = 0;
    virtual void SaveDataStoreParameter(const vek::String& name, const vek::String& storeType,
                                        const vek::String& parameter) = 0;
    virtual vek::String GetFilename(const vek::String& defaultFile, unsigned long& filterIndex,
                                    const vek::String& storeType, const vek::String& title,
                                    const vek::String& filter, const vek::String& defaultExtension,
                                    const vek::String& currentValue, tDialogType dialogType) = 0;

protected:
    ~IDialogs() = default;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IDialogs, 0x194973DF, 0x2FCD, 0x43C4, 0x8E, 0xC4, 0x3E, 0x7F, 0xA7, 0x09, 0xB3, 0x31)
