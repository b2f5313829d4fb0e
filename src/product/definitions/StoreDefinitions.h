// The functions of the store-definition library, Qlm.dll. The first call loads it.
#pragma once

#include "hv/vek/String.h"
#include "product/definitions/iSourceManager.h"

namespace Quellbase {
class ToStructureDa;
}

namespace qlm {

inline constexpr wchar_t kConfigurationSchema[] = L"InstanceBrowserConfigurationVer_0_2";

PlgCfg::iSourceManager& PluginConfig();

// Fills in type and parameter of the named definition; false, and no change, when there is none.
bool LookupStoreDefinitionByName(const hv::vek::String& name, hv::vek::String& type,
                                 hv::vek::String& parameter);

// Gives an empty structure the entities of a browser configuration; 0 when done.
int CreateConfiguration(Quellbase::ToStructureDa& structure);

}  // namespace qlm
