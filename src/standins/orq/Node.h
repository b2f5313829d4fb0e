// What the library's kinds of node have in common.
#pragma once

#include <vector>

#include "product/core/IElement.h"
#include "product/core/INode.h"

namespace standins {

// Answered by the nodes that have a descriptor.
struct IDescribed : IUnknown {
    virtual Microsoft::WRL::ComPtr<hv::orq::IElementDescriptor> Describe() const = 0;
};

hv::vek::String JoinValues(const std::vector<hv::vek::String>& texts);

[[noreturn]] void RaiseUnknownName(const hv::vek::String& name);

}  // namespace standins

__CRT_UUID_DECL(standins::IDescribed, 0x256b45ea, 0xd654, 0x42a0, 0xad, 0xca, 0x5b, 0xda, 0xdc, 0xee, 0x7f,
                0x0d)
