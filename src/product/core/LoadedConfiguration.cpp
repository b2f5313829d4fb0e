/*
 * Loads a configuration file in steps, each of which can end the load: its schema is read and
 * compared, `prepare` creates the entities, and the data come last. The structure moves into the
 * result only at the end, so an early return destroys it.
 */
#include "product/core/LoadedConfiguration.h"

#include <optional>
#include <utility>

#include "product/definitions/StoreDefinitions.h"

namespace hv::orq {

LoadedConfiguration LoadConfigurationFile(std::unique_ptr<Quellbase::ToStructureDa> structure,
                                          const vek::String& file,
                                          int (*prepare)(Quellbase::ToStructureDa&)) {
    const std::optional<vek::String> schema = structure->GetSchema(file);
    if (!schema) return {LoadedConfiguration::kNotLoadable};
    // The comparison ignores case.
    if (*schema != qlm::kConfigurationSchema) return {LoadedConfiguration::kWrongSchema};
    // A nonzero code is handed on unchanged, and no data are read.
    if (const int code = prepare(*structure)) return {code};
    if (structure->LoadData(file) != Quellbase::cErrCodeDa::Ok) return {LoadedConfiguration::kNotLoadable};
    return {.structure = std::move(structure)};
}

}  // namespace hv::orq
