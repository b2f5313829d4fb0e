#pragma once

#include <optional>
#include <string>
#include <vector>

#include "product/core/IElement.h"

namespace gorq {

struct PropertyRow {
    std::wstring name;
    int image = 0;
    std::wstring value;
};

// What the property list shows of an element.
struct ElementProperties {
    // The attributes by name; then, if there are instance attributes, an empty row and those by name.
    std::vector<PropertyRow> rows;
    // "name (entity)". Nothing when the element as a whole failed; the rows are then those read before.
    std::optional<std::wstring> heading;
};

// An attribute that the product core fails to read is left out.
ElementProperties ReadProperties(hv::orq::IElement& element);

// The picture, in the strip of node images, of a value type of the product core.
int GetTypeImage(hv::orq::AttributeType type);

}  // namespace gorq
