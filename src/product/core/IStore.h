#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include "hv/vek/String.h"
#include "product/core/IEntityCatalog.h"

namespace hv::orq {

// An open data store, as a host hands it to the controls and dialogs. Like every call into the product
// core, its operations may throw hv::orq::Exception.
struct IStore : IUnknown {
    // The two texts that a caption is made of; the alias is empty for a store that has none.
    virtual vek::String GetAlias() const = 0;
    virtual vek::String GetTitle() const = 0;

    virtual vek::String GetName() const = 0;
    // May be null.
    virtual Microsoft::WRL::ComPtr<IEntityCatalog> GetEntityCatalog() = 0;

    // Takes over changes of the data. When they cannot be read the store stays as it was: false.
    virtual bool Refresh() = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IStore, 0xa71ddc5a, 0x87d1, 0x42c7, 0xb2, 0x7d, 0xf9, 0x1c, 0xb7, 0x79, 0x72, 0x4f)
