#pragma once

#include "standins/brelto/Content.h"
#include "standins/common/Json.h"

namespace standins {

// Reads the array "entities". Throws Refusal or JsonError.
Schema ReadSchema(const JsonValue& entities, bool caseSensitive);

// The position of an entity; throws Refusal when there is none of that name.
std::uint32_t RequireEntity(const Schema& schema, std::wstring_view name);

}  // namespace standins
