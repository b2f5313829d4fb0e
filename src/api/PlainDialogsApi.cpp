// The plain forms of the dialogs API, which report failure through a status.
#include "api/DialogsApi.h"
#include "binding/Status.h"

using gorq::CallWithStatus;
using gorq::CopyString;
using hv::orq::IAuthentication;
using hv::orq::IDialogs;
using hv::orq::IInstList;
using hv::orq::IStore;
using hv::orq::tDialogType;
using hv::vek::String;

namespace {

template <class Value>
Value& Required(Value* argument) {
    return *RaiseIfNull(argument, L"", hv::orq::ErrorCode::InvalidArgument);
}

}  // namespace

IInstList* gorqShowTreeNodeBrowser(IStore* store, const String* title, const String* configurationFile,
                                   const String* userSettingsFile, HWND parent, long* status) {
    return CallWithStatus(status, [&] {
        return hv::orq::ShowTreeNodeBrowser(store, Required(title), Required(configurationFile),
                                            Required(userSettingsFile), parent);
    });
}

void gorqClearTreeNodeBrowserCache(IStore* store, long* status) {
    CallWithStatus(status, [&] { hv::orq::ClearTreeNodeBrowserCache(store); });
}

void gorqVerifyAuthentication(IAuthentication* authentication, const String* name, const String* storeType,
                              String* parameter, long* status) {
    CallWithStatus(status, [&] {
        hv::orq::VerifyAuthentication(authentication, Required(name), Required(storeType),
                                      Required(parameter));
    });
}

void gorqShowDataStoreBrowser(String* name, String* storeType, String* parameter, long* status) {
    CallWithStatus(status, [&] {
        hv::orq::ShowDataStoreBrowser(Required(name), Required(storeType), Required(parameter));
    });
}

void gorqEditDataStoreParameter(const String* name, const String* storeType, String* parameter,
                                const String* title, long* status) {
    CallWithStatus(status, [&] {
        hv::orq::EditDataStoreParameter(Required(name), Required(storeType), Required(parameter),
                                        Required(title));
    });
}

void gorqLoadDataStoreParameter(const String* name, String* storeType, String* parameter, long* status) {
    CallWithStatus(status, [&] {
        hv::orq::LoadDataStoreParameter(Required(name), Required(storeType), Required(parameter));
    });
}

void gorqSaveDataStoreParameter(const String* name, const String* storeType, const String* parameter,
                                long* status) {
    CallWithStatus(status, [&] {
        hv::orq::SaveDataStoreParameter(Required(name), Required(storeType), Required(parameter));
    });
}

String* gorqGetFilename(const String* defaultFile, unsigned long* filterIndex, const String* storeType,
                        const String* title, const String* filter, const String* defaultExtension,
                        const String* currentValue, long dialogType, long* status) {
    return CallWithStatus(status, [&] {
        return CopyString(
            hv::orq::GetFilename(Required(defaultFile), Required(filterIndex), Required(storeType),
                                 Required(title), Required(filter), Required(defaultExtension),
                                 Required(currentValue), static_cast<tDialogType>(dialogType)),
            status);
    });
}

IDialogs* gorqCreateDialogs(hv::orq::IEnvironment* environment, long* status) {
    return CallWithStatus(status, [&] { return hv::orq::gorqCreateDialogs(environment); });
}

IInstList* gorqDialogsShowTreeNodeBrowser(IDialogs* dialogs, IStore* store, const String* title,
                                          const String* configurationFile, const String* userSettingsFile,
                                          HWND parent, long* status) {
    return CallWithStatus(dialogs, status, [&] {
        return dialogs->ShowTreeNodeBrowser(store, Required(title), Required(configurationFile),
                                            Required(userSettingsFile), parent);
    });
}

void gorqDialogsClearTreeNodeBrowserCache(IDialogs* dialogs, IStore* store, long* status) {
    CallWithStatus(dialogs, status, [&] { dialogs->ClearTreeNodeBrowserCache(store); });
}

void gorqDialogsVerifyAuthentication(IDialogs* dialogs, IAuthentication* authentication, const String* name,
                                     const String* storeType, String* parameter, long* status) {
    CallWithStatus(dialogs, status, [&] {
        dialogs->VerifyAuthentication(authentication, Required(name), Required(storeType),
                                      Required(parameter));
    });
}

void gorqDialogsShowDataStoreBrowser(IDialogs* dialogs, String* name, String* storeType, String* parameter,
                                     long* status) {
    CallWithStatus(dialogs, status, [&] {
        dialogs->ShowDataStoreBrowser(Required(name), Required(storeType), Required(parameter));
    });
}

void gorqDialogsEditDataStoreParameter(IDialogs* dialogs, const String* name, const String* storeType,
                                       String* parameter, const String* title, long* status) {
    CallWithStatus(dialogs, status, [&] {
        dialogs->EditDataStoreParameter(Required(name), Required(storeType), Required(parameter),
                                        Required(title));
    });
}

void gorqDialogsLoadDataStoreParameter(IDialogs* dialogs, const String* name, String* storeType,
                                       String* parameter, long* status) {
    CallWithStatus(dialogs, status, [&] {
        dialogs->LoadDataStoreParameter(Required(name), Required(storeType), Required(parameter));
    });
}

void gorqDialogsSaveDataStoreParameter(IDialogs* dialogs, const String* name, const String* storeType,
                                       const String* parameter, long* status) {
    CallWithStatus(dialogs, status, [&] {
        dialogs->SaveDataStoreParameter(Required(name), Required(storeType), Required(parameter));
    });
}

String* gorqDialogsGetFilename(IDialogs* dialogs, const String* defaultFile, unsigned long* filterIndex,
                               const String* storeType, const String* title, const String* filter,
                               const String* defaultExtension, const String* currentValue, long dialogType,
                               long* status) {
    return CallWithStatus(dialogs, status, [&] {
        return CopyString(
            dialogs->GetFilename(Required(defaultFile), Required(filterIndex), Required(storeType),
                                 Required(title), Required(filter), Required(defaultExtension),
                                 Required(currentValue), static_cast<tDialogType>(dialogType)),
            status);
    });
}
