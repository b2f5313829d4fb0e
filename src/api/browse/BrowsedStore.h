#pragma once

#include <cstdint>
#include <string>

#include "kit/ole/ComPtr.h"
#include "product/core/IStore.h"
#include "product/core/IStoreEx.h"

namespace gorq {

// A host's store as the tree node browser dialog and its cache see it. Holds a reference on it.
class BrowsedStore {
public:
    // Raises InvalidStore for null and for a store without IStoreEx.
    explicit BrowsedStore(hv::orq::IStore* store);

    hv::orq::IStoreEx& Ex() const { return *storeEx_.Get(); }
    std::intptr_t Id() const { return reinterpret_cast<std::intptr_t>(Ex().GetContext()); }

    // What the store is and where; empty when it cannot tell.
    std::wstring GetStoreCaption() const;

private:
    kit::ComPtr<hv::orq::IStore> store_;
    kit::ComPtr<hv::orq::IStoreEx> storeEx_;
};

}  // namespace gorq
