#include "api/stores/StoredDefinitions.h"

#include "binding/Exception.h"
#include "data/text/StoreParameter.h"
#include "product/definitions/StoreDefinitions.h"

namespace gorq {

using hv::vek::String;

void LoadDataStoreParameterImpl(const String& name, String& storeType, String& parameter) {
    const auto definition = qlm::PluginConfig().GetDefinition(name);
    if (!definition) RaiseOrqError(name + L" is unknown", hv::orq::ErrorCode::StoreNotFound);
    storeType = definition->type;
    parameter = definition->parameter;
}

void SaveDataStoreParameterImpl(const String& name, const String& storeType, const String& parameter) {
    const PlgCfg::StoreDefinition definition = {name, storeType, String(StripPasswordText(parameter))};
    PlgCfg::iSourceManager& manager = qlm::PluginConfig();
    if (const auto old = manager.GetDefinition(name); old && old->type != storeType) {
        manager.RemoveDefinition(name);
    }
    manager.SaveDefinition(definition);
}

}  // namespace gorq
