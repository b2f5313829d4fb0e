#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <cstddef>

namespace hv::orq {

// An ordered collection of instance objects.
struct IContainer : IUnknown {
    virtual std::size_t GetCount() const = 0;
    // The index is 0-based; one out of range throws hv::orq::Exception.
    virtual Microsoft::WRL::ComPtr<IUnknown> GetItem(std::size_t index) const = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IContainer, 0xf6ae6c5e, 0x5312, 0x47dd, 0xbc, 0x6b, 0x4a, 0x3c, 0x3f, 0x4e, 0x4c,
                0x0f)
