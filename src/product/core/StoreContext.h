#pragma once

#include "hv/vek/String.h"
#include "product/cache/ToStructureDa.h"
#include "product/core/LoadedConfiguration.h"

namespace hv::orq {

// Where a store's data are, in two lengths, for captions.
struct StoreLocation {
    vek::String full;   // Shown for a store without an alias.
    vek::String brief;  // Shown beside an alias.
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
