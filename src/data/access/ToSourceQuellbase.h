// Stands in for a data source while no store is open.
#pragma once

#include "data/access/LoadedConfiguration.h"

namespace gorq {

// Loads a configuration file straight through the data cache.
LoadedConfiguration LoadBrowserConfiguration(const hv::vek::String& fileName);

}  // namespace gorq
