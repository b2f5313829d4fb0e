#pragma once

#include <memory>

#include "hv/vek/String.h"
#include "product/cache/ToStructureDa.h"

namespace hv::orq {

// The outcome of loading a configuration file of the browser.
struct LoadedConfiguration {
    static constexpr int kWrongSchema = 1012;
    static constexpr int kNotLoadable = 1501;

    int code = 0;  // 0, one of the above, or a code of the store-definition library.
    // Null unless the code is 0. Destroying it gives it back to the library that made it, whichever store is
    // open by then; it may outlive the store.
    std::unique_ptr<Quellbase::ToStructureDa> structure;
};

// Loads a configuration file into `structure`, an empty structure of the data-cache library, after
// `prepare` of the store-definition library has given it the configuration's entities (0 when done). The one
// load for a store and for a browser without a store, whose libraries are bound in different ways.
LoadedConfiguration LoadConfigurationFile(std::unique_ptr<Quellbase::ToStructureDa> structure,
                                          const vek::String& file, int (*prepare)(Quellbase::ToStructureDa&));

}  // namespace hv::orq
