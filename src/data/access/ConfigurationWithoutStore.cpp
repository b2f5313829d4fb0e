/*
 * Runs the product core's configuration loader on a newly created cache structure, with no store
 * context taking part.
 */
#include "data/access/ConfigurationWithoutStore.h"

#include "product/cache/DataCache.h"
#include "product/definitions/StoreDefinitions.h"

namespace gorq {

hv::orq::LoadedConfiguration LoadBrowserConfiguration(const hv::vek::String& fileName) {
    return hv::orq::LoadConfigurationFile(Quellbase::CreateStructure(), fileName, qlm::CreateConfiguration);
}

}  // namespace gorq
