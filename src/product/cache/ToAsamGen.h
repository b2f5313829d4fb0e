#pragma once

#include "product/cache/Types.h"

namespace Quellbase {

class ToEntityDa;

enum class NameConversionDa { StoreToAsam = 1, AsamToStore = 2 };

// Converts names by the store's entities "name_map" and "attribute_map"; a name that they do not list
// comes back unchanged. Made by ToStructureDa::CreateAsamGen; it follows the structure's refreshes and
// must not be used once the structure is gone.
class ToAsamGen {
public:
    virtual ~ToAsamGen() = default;

    virtual String ConvertAsamEntName(const String& name, NameConversionDa conversion) const = 0;
    virtual String ConvertAsamAttName(const ToEntityDa& entity, const String& name,
                                      NameConversionDa conversion) const = 0;
};

}  // namespace Quellbase
