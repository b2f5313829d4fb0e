#pragma once

// The dialogs that gorq.dll offers to programs that do not embed its controls. Call them on a
// user-interface thread, between gorqInit and gorqCleanup.

#include <windows.h>

#include "binding/Export.h"
#include "hv/vek/String.h"
#include "product/core/IDialogs.h"

// These functions report failure by throwing hv::orq::Exception; a dialog that the user cancels gives -3001.
namespace hv::orq {

struct IEnvironment;

// Lets the user pick instances of a store and gives them as a new list, which the caller releases. An empty
// title shows the store's own caption. Placement and settings are kept in the ini file `userSettingsFile`,
// or in the registry when that is empty. With a file the browser stays loaded for the next call.
GORQ_API IInstList* ShowTreeNodeBrowser(IStore* store, const vek::String& title,
                                        const vek::String& configurationFile,
                                        const vek::String& userSettingsFile, HWND parent);

// Frees the browsers that stayed loaded for a store, and with them their hold on it. Call it when done with
// the store. The last gorqCleanup frees those of all stores.
GORQ_API void ClearTreeNodeBrowserCache(IStore* store);

// Asks for the password when the parameter needs one and hands it to `authentication`, which may be null.
// Name and store type are not used.
GORQ_API void VerifyAuthentication(IAuthentication* authentication, const vek::String& name,
                                   const vek::String& storeType, vek::String& parameter);

// With a store type, lets the user edit the parameter. With neither type nor parameter, lets the user pick a
// data store in the data storage manager. With a parameter alone, does nothing.
GORQ_API void ShowDataStoreBrowser(vek::String& name, vek::String& storeType, vek::String& parameter);

// As ShowDataStoreBrowser, but opens the manager whenever the type is empty, with a help function.
GORQ_API void ShowDataStoreBrowserEx(IEnvironment* environment, vek::String& name, vek::String& storeType,
                                     vek::String& parameter, HelpFunction help, void* user);

// Lets the user edit a parameter in the store type's plug-in control or, without one, pick a file, whose path
// becomes the parameter. The name is not used.
GORQ_API void EditDataStoreParameter(const vek::String& name, const vek::String& storeType,
                                     vek::String& parameter, const vek::String& title);

// Gives type and parameter of a stored definition.
GORQ_API void LoadDataStoreParameter(const vek::String& name, vek::String& storeType, vek::String& parameter);

// Stores a definition, without its password unless the parameter says that the password stays.
GORQ_API void SaveDataStoreParameter(const vek::String& name, const vek::String& storeType,
                                     const vek::String& parameter);

// Opens a ".hlp" file in WinHelp at `context` (0: the index) and any other in HTML Help ("file.chm::topic").
// False only for an empty file name.
GORQ_API bool ShowHelp(HWND& window, const vek::String& helpFile, unsigned long context);

// Lets the user choose a file. The dialog starts at `defaultFile`, or, when `currentValue` is empty, in the
// folder chosen last for this store type. A filter index of 0 stands for the filter chosen last.
GORQ_API vek::String GetFilename(const vek::String& defaultFile, unsigned long& filterIndex,
                                 const vek::String& storeType, const vek::String& title,
                                 const vek::String& filter, const vek::String& defaultExtension,
                                 const vek::String& currentValue, tDialogType dialogType);

// Gives a new object, which the caller releases.
GORQ_API IDialogs* gorqCreateDialogs(IEnvironment* environment);

}  // namespace hv::orq

// The plain forms of the functions above. They do nothing when `status` is null or negative, store the code
// of a failure in it and otherwise leave it alone. A null text, filter index or dialogs object gives -1010.
// The caller deletes a text result.
extern "C" {

GORQ_API hv::orq::IInstList* gorqShowTreeNodeBrowser(hv::orq::IStore* store, const hv::vek::String* title,
                                                     const hv::vek::String* configurationFile,
                                                     const hv::vek::String* userSettingsFile, HWND parent,
                                                     long* status);
GORQ_API void gorqClearTreeNodeBrowserCache(hv::orq::IStore* store, long* status);
GORQ_API void gorqVerifyAuthentication(hv::orq::IAuthentication* authentication, const hv::vek::String* name,
                                       const hv::vek::String* storeType, hv::vek::String* parameter,
                                       long* status);
GORQ_API void gorqShowDataStoreBrowser(hv::vek::String* name, hv::vek::String* storeType,
                                       hv::vek::String* parameter, long* status);
GORQ_API void gorqEditDataStoreParameter(const hv::vek::String* name, const hv::vek::String* storeType,
                                         hv::vek::String* parameter, const hv::vek::String* title,
                                         long* status);
GORQ_API void gorqLoadDataStoreParameter(const hv::vek::String* name, hv::vek::String* storeType,
                                         hv::vek::String* parameter, long* status);
GORQ_API void gorqSaveDataStoreParameter(const hv::vek::String* name, const hv::vek::String* storeType,
                                         const hv::vek::String* parameter, long* status);
GORQ_API hv::vek::String* gorqGetFilename(const hv::vek::String* defaultFile, unsigned long* filterIndex,
                                          const hv::vek::String* storeType, const hv::vek::String* title,
                                          const hv::vek::String* filter,
                                          const hv::vek::String* defaultExtension,
                                          const hv::vek::String* currentValue, long dialogType, long* status);
GORQ_API hv::orq::IDialogs* gorqCreateDialogs(hv::orq::IEnvironment* environment, long* status);

GORQ_API hv::orq::IInstList* gorqDialogsShowTreeNodeBrowser(hv::orq::IDialogs* dialogs,
                                                            hv::orq::IStore* store,
                                                            const hv::vek::String* title,
                                                            const hv::vek::String* configurationFile,
                                                            const hv::vek::String* userSettingsFile,
                                                            HWND parent, long* status);
GORQ_API void gorqDialogsClearTreeNodeBrowserCache(hv::orq::IDialogs* dialogs, hv::orq::IStore* store,
                                                   long* status);
GORQ_API void gorqDialogsVerifyAuthentication(hv::orq::IDialogs* dialogs,
                                              hv::orq::IAuthentication* authentication,
                                              const hv::vek::String* name, const hv::vek::String* storeType,
                                              hv::vek::String* parameter, long* status);
GORQ_API void gorqDialogsShowDataStoreBrowser(hv::orq::IDialogs* dialogs, hv::vek::String* name,
                                              hv::vek::String* storeType, hv::vek::String* parameter,
                                              long* status);
GORQ_API void gorqDialogsEditDataStoreParameter(hv::orq::IDialogs* dialogs, const hv::vek::String* name,
                                                const hv::vek::String* storeType, hv::vek::String* parameter,
                                                const hv::vek::String* title, long* status);
GORQ_API void gorqDialogsLoadDataStoreParameter(hv::orq::IDialogs* dialogs, const hv::vek::String* name,
                                                hv::vek::String* storeType, hv::vek::String* parameter,
                                                long* status);
GORQ_API void gorqDialogsSaveDataStoreParameter(hv::orq::IDialogs* dialogs, const hv::vek::String* name,
                                                const hv::vek::String* storeType,
                                                const hv::vek::String* parameter, long* status);
GORQ_API hv::vek::String* gorqDialogsGetFilename(hv::orq::IDialogs* dialogs,
                                                 const hv::vek::String* defaultFile,
                                                 unsigned long* filterIndex, const hv::vek::String* storeType,
                                                 const hv::vek::String* title, const hv::vek::String* filter,
                                                 const hv::vek::String* defaultExtension,
                                                 const hv::vek::String* currentValue, long dialogType,
                                                 long* status);

}  // extern "C"
