#pragma once

#include <guiddef.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "hv/vek/String.h"

namespace PlgCfg {

// How the parameter of a store type is edited: by a plug-in control or, without one, by a file dialog.
struct PluginConfiguration {
    hv::vek::String defaultExtension;  // Without the dot.
    hv::vek::String fileFilter;        // "Text|*.ext|Text|*.ext||"
    hv::vek::String controlName;       // Empty when the type has no control.
    GUID controlClass{};
    std::uint32_t helpContext = 0;
    hv::vek::String helpFile;
};

struct StoreDefinition {
    hv::vek::String name;
    hv::vek::String type;
    hv::vek::String parameter;
};

// The user's named store definitions and the installed store types. There is one per process, owned by
// the library: do not keep it. Names and types compare without regard to case.
class iSourceManager {
public:
    virtual std::vector<hv::vek::String> ListStoreTypes() const = 0;
    virtual std::optional<PluginConfiguration> GetPluginConfiguration(const hv::vek::String& type) const = 0;

    // Where file dialogs start; empty when there is no such folder.
    virtual hv::vek::String GetDataFolder() const = 0;

    // Sorted by name.
    virtual std::vector<StoreDefinition> ListDefinitions() const = 0;
    virtual std::optional<StoreDefinition> GetDefinition(const hv::vek::String& name) const = 0;
    // Creates the definition or replaces all of it; throws hv::orq::Exception when it cannot be kept.
    virtual void SaveDefinition(const StoreDefinition& definition) = 0;
    virtual void RemoveDefinition(const hv::vek::String& name) = 0;

protected:
    ~iSourceManager() = default;
};

}  // namespace PlgCfg
