/*
 * Forwards calls to two entry points of Qlm.dll, which share one lazy library object and are
 * looked up by name.
 */
#include "product/definitions/StoreDefinitions.h"

#include "binding/LazyLibrary.h"

namespace qlm {
namespace {

using gorq::LazyEntryPoint;
using hv::vek::String;

// Constant initialization makes these objects usable even from the initializers of other globals.
constinit gorq::LazyLibrary library("Qlm.dll");
constinit LazyEntryPoint<PlgCfg::iSourceManager*()> pluginConfig(library, "qlmPluginConfig");
constinit LazyEntryPoint<int(Quellbase::ToStructureDa&)> createConfiguration(library,
                                                                             "qlmCreateConfiguration");

}  // namespace

PlgCfg::iSourceManager& PluginConfig() {
    return *pluginConfig();
}

bool LookupStoreDefinitionByName(const String& name, String& type, String& parameter) {
    // The definition is a copy, complete before either output is written, so `name` may be the
    // same string as an output.
    const std::optional<PlgCfg::StoreDefinition> definition = PluginConfig().GetDefinition(name);
    if (!definition) return false;
    type = definition->type;
    parameter = definition->parameter;
    return true;
}

int CreateConfiguration(Quellbase::ToStructureDa& structure) {
    return createConfiguration(structure);
}

}  // namespace qlm
