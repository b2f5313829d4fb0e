#pragma once

#include "product/definitions/iSourceManager.h"

namespace standins {

// Keeps each definition as one value of a registry key of the user, encrypted for that user since a
// parameter may hold a password. It caches nothing, so all processes see the same definitions.
class SourceManager final : public PlgCfg::iSourceManager {
public:
    std::vector<hv::vek::String> ListStoreTypes() const override;
    std::optional<PlgCfg::PluginConfiguration> GetPluginConfiguration(
        const hv::vek::String& type) const override;
    hv::vek::String GetDataFolder() const override;
    std::vector<PlgCfg::StoreDefinition> ListDefinitions() const override;
    std::optional<PlgCfg::StoreDefinition> GetDefinition(const hv::vek::String& name) const override;
    void SaveDefinition(const PlgCfg::StoreDefinition& definition) override;
    void RemoveDefinition(const hv::vek::String& name) override;
};

}  // namespace standins
