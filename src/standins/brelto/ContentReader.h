#pragma once

#include <optional>

#include "standins/brelto/Content.h"
#include "standins/common/Json.h"

namespace standins {

// Reads a store or configuration; the file's own entities count only when no schema is given.
// Throws Refusal or JsonError.
Content ReadContent(const JsonValue& file, const std::optional<Schema>& schema);

}  // namespace standins
