#pragma once

#include <string_view>

namespace Quellbase {
class ToEntityDa;
}

namespace gorq {

// The inverse that the ASAM ODS base model gives to a relation of an entity; empty when it has none.
// Names are those of the store, and case counts.
std::wstring_view FindBaseModelInverse(const Quellbase::ToEntityDa& entity, std::wstring_view relation);

}  // namespace gorq
