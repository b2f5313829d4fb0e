// What Qlm.dll exports.
#pragma once

#include "product/cache/ToStructureDa.h"
#include "product/definitions/iSourceManager.h"

extern "C" {

// C linkage keeps the names plain, as the lookup by text needs.
PlgCfg::iSourceManager* qlmPluginConfig();
int qlmCreateConfiguration(Quellbase::ToStructureDa& structure);
}
