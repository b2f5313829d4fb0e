// A persistent key is JSON that names files, entities and ids:
//     [{"store": "C:\\Data\\lab.json", "entity": "Run", "ids": [7, 8]}, ...]
#pragma once

#include <vector>

#include "standins/orq/Element.h"

namespace standins {

String MakePersistentKey(const std::vector<const Element*>& elements);

// Opens the stores that are not open. Throws hv::orq::Exception unless the key names instances, all of
// which exist.
std::vector<ComPtr<Element>> ResolvePersistentKey(const String& key);

}  // namespace standins
