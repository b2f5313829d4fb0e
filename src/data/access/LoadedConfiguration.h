#pragma once

#include <memory>

#include "data/Result.h"
#include "product/cache/ToStructureDa.h"

namespace gorq {

// The outcome of loading a configuration file. Destroying the structure gives it back to the library that
// loaded it, whichever store is open by then.
struct LoadedConfiguration {
    Result result = Result::Ok;
    std::unique_ptr<Quellbase::ToStructureDa> structure;  // Null unless the result is Ok.
};

}  // namespace gorq
