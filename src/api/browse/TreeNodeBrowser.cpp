#include "api/browse/TreeNodeBrowser.h"

#include "api/browse/ToBrowseDlg.h"
#include "binding/Exception.h"
#include "product/core/ProductCore.h"

namespace gorq {

using hv::vek::String;

hv::orq::IInstList* RunTreeNodeBrowser(hv::orq::IStore* store, const String& title,
                                       const String& configurationFile, const String& userSettingsFile,
                                       HWND parent, HelpCallback help) {
    ToBrowseDlg dialog(BrowsedStore(store), title.CStr(), configurationFile.CStr(), userSettingsFile.CStr(),
                       help);
    if (dialog.DoModal(parent) != IDOK)
        RaiseOrqError(L"Browse dialog canceled", hv::orq::ErrorCode::Canceled);
    dialog.RethrowStoredError();

    auto list = hv::orq::orqCreateInstList();
    for (const auto& instance : dialog.ChosenInstances()) list->Append(instance.Get());
    return list.Detach();
}

}  // namespace gorq
