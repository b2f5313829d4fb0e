#pragma once

#include "hv/vek/String.h"
#include "product/core/IContainer.h"

namespace hv::orq {

struct IEnvironment : IUnknown {
    // The instances that a persistent key names; their stores are opened if need be. A key that names
    // nothing throws hv::orq::Exception.
    virtual Microsoft::WRL::ComPtr<IContainer> CreateContainer(const vek::String& persistentKey) = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IEnvironment, 0x0f73fd47, 0xee3a, 0x451f, 0xa1, 0x12, 0xfe, 0x42, 0xde, 0x6c, 0x83,
                0x12)
