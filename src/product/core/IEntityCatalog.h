#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include "hv/vek/String.h"

namespace hv::orq {

// An entity of a store, as hosts see it.
struct IEntity : IUnknown {
    virtual vek::String GetName() const = 0;
};

struct IEntityCatalog : IUnknown {
    // Null when the store has no such entity.
    virtual Microsoft::WRL::ComPtr<IEntity> GetEntity(const vek::String& name) = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IEntity, 0x699257fd, 0x6823, 0x4085, 0x88, 0x60, 0xea, 0x8a, 0x7e, 0x73, 0xdf, 0x06)
__CRT_UUID_DECL(hv::orq::IEntityCatalog, 0x8930d3a6, 0xaed2, 0x4986, 0x9d, 0xda, 0xcb, 0xc0, 0x6d, 0xec, 0xb0,
                0x5e)
