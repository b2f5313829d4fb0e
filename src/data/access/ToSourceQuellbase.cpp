/*
 * Reads the file's schema before it builds the configuration and loads the data, so a file with
 * another schema is turned away early. On each failure the new structure is destroyed with its
 * unique_ptr.
 */
#include "data/access/ToSourceQuellbase.h"

#include "product/cache/DataCache.h"
#include "product/definitions/StoreDefinitions.h"

namespace gorq {

LoadedConfiguration LoadBrowserConfiguration(const hv::vek::String& fileName) {
    std::unique_ptr<Quellbase::ToStructureDa> structure = Quellbase::CreateStructure();
    const std::optional<hv::vek::String> schema = structure->GetSchema(fileName);
    if (!schema) return {Result::ConfigurationNotLoaded, nullptr};
    if (*schema != qlm::kConfigurationSchema) return {Result::WrongSchema, nullptr};
    // A nonzero code is passed on by number, so these codes must match the values of Result.
    if (const int code = qlm::CreateConfiguration(*structure)) return {static_cast<Result>(code), nullptr};
    if (structure->LoadData(fileName) != Quellbase::cErrCodeDa::Ok)
        return {Result::ConfigurationNotLoaded, nullptr};
    return {Result::Ok, std::move(structure)};
}

}  // namespace gorq
