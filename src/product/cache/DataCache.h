// The functions of the data-cache library, brelto.dll. The first call loads it.
#pragma once

#include <memory>
#include <optional>

#include "product/cache/ToStructureDa.h"
#include "product/cache/Types.h"

namespace Quellbase {

// Makes the library available before anything else is asked of it.
void dServerfunction(double value);

// An empty structure. Destroy it before the libraries are unloaded.
std::unique_ptr<ToStructureDa> CreateStructure();

// The value that a text stands for in a type; nothing when the text is no such value or out of range.
std::optional<ToValueDa> ConvertValType(const String& text, ValueTypeDa type);

}  // namespace Quellbase
