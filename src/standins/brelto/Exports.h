// What brelto.dll exports.
#pragma once

#include "product/cache/ToStructureDa.h"

extern "C" {

void breltoServerfunction(double value);
// The caller deletes the structure.
Quellbase::ToStructureDa* breltoCreateStructure();
bool breltoConvertValType(const Quellbase::String& text, Quellbase::ValueTypeDa type,
                          Quellbase::ToValueDa& value);
}
