#pragma once

#include <memory>

#include "hv/vek/String.h"
#include "product/cache/ToStructureDa.h"

namespace hv::orq {

// Where a store's data are, in two lengths, for captions.
struct StoreLocation {
    vek::String full;   // Shown for a store without an alias.
    vek::String brief;  // Shown beside an alias.
};

struct LoadedConfiguration {
    static constexpr int kWrongSchema = 1012;
    static constexpr int kNotLoadable = 1501;

    int code = 0;  // 0, one of the above, or a code of the store-definition library.
    // Null unless the code is 0. Destroying it gives it back; it may outlive the store.
    std::unique_ptr<Quellbase::ToStructureDa> structure;
};

// The inside of a store. Owned by the store object and not reference-counted: hold the store.
class StoreContext {
public:
    // "AOP", "ATF", "MODEL" or another.
    virtual vek::String GetStoreType() const = 0;
    virtual StoreLocation GetLocation() const = 0;

    // The same object for the store's whole life, and for everybody who browses the store.
    virtual Quellbase::ToStructureDa* GetStructure() = 0;
    // To be called before many values of one instance are read.
    virtual void PrepareInstance(const Quellbase::ToInstDa& instance) = 0;

    virtual LoadedConfiguration LoadConfiguration(const vek::String& file) = 0;

protected:
    ~StoreContext() = default;
};

}  // namespace hv::orq
