// How the data access loads a browser configuration while no store is open.
#pragma once

#include "product/core/LoadedConfiguration.h"

namespace gorq {

// Loads a configuration file straight through the data cache.
hv::orq::LoadedConfiguration LoadBrowserConfiguration(const hv::vek::String& fileName);

}  // namespace gorq
