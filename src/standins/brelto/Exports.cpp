#include "standins/brelto/Exports.h"

#include <utility>

#include "standins/brelto/Structure.h"
#include "standins/brelto/Values.h"
#include "standins/common/Export.h"

// Being called is its whole purpose: that loads the library.
STANDIN_EXPORT void breltoServerfunction(double /*value*/) {}

STANDIN_EXPORT Quellbase::ToStructureDa* breltoCreateStructure() {
    return new standins::Structure;
}

STANDIN_EXPORT bool breltoConvertValType(const Quellbase::String& text, Quellbase::ValueTypeDa type,
                                         Quellbase::ToValueDa& value) {
    std::optional<Quellbase::ToValueDa> parsed = standins::ParseValue(text, type);
    if (parsed) value = std::move(*parsed);
    return parsed.has_value();
}
