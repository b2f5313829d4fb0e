#include "api/stores/DataStoreBrowser.h"

#include "api/stores/ParameterEditing.h"
#include "api/stores/ToSourceDialog.h"
#include "binding/Exception.h"
#include "product/definitions/StoreDefinitions.h"

namespace gorq {
namespace {

using hv::orq::ErrorCode;
using hv::vek::String;

PlgCfg::StoreDefinition PickStore(HelpCallback help) {
    ToSourceDialog dialog(help);
    const int result = dialog.DoModal(nullptr);
    if (result == IDCANCEL) RaiseOrqError(L"Data Store Browser Canceled", ErrorCode::Canceled);
    if (result != IDOK) {
        RaiseOrqError(L"Data Store Browser returned unknown error", ErrorCode::UnexpectedDialogResult);
    }
    PlgCfg::StoreDefinition store = dialog.Chosen();
    if (!store.name.IsEmpty()) qlm::LookupStoreDefinitionByName(store.name, store.type, store.parameter);
    return store;
}

}  // namespace

void ShowDataStoreBrowserImpl(String& name, String& storeType, String& parameter, HelpCallback help) {
    if (storeType.IsEmpty()) {
        const PlgCfg::StoreDefinition store = PickStore(help);
        name = store.name;
        storeType = store.type;
        parameter = store.parameter;
    } else if (storeType == kAtfStoreType) {
        EditFileParameter(storeType, parameter);
    } else if (storeType == kModelStoreType) {
        EditModelParameter(storeType, parameter);
    } else {
        EditDataStoreParameterImpl(storeType, parameter);
    }
}

void ShowDataStoreBrowserDialog(String& name, String& storeType, String& parameter) {
    if (storeType.IsEmpty() && !parameter.IsEmpty()) return;
    ShowDataStoreBrowserImpl(name, storeType, parameter, {});
}

}  // namespace gorq
