#pragma once

#include "product/core/IContainer.h"

namespace hv::orq {

// A container that can be filled. It also answers INode, whose persistent key names all its instances.
struct IInstList : IContainer {
    // Takes a reference. Anything but an instance object of a store throws hv::orq::Exception.
    virtual void Append(IUnknown* object) = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IInstList, 0xb55e193e, 0x824e, 0x417f, 0x8f, 0x20, 0x99, 0xf9, 0x1e, 0x45, 0xec,
                0x03)
