#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <vector>

#include "hv/vek/String.h"

namespace hv::orq {

// The product core's numbering of value types, which is not that of the data cache.
enum class AttributeType {
    None = 0,
    Int8 = 1,
    Int16 = 2,
    Int32 = 3,
    Int64 = 4,
    UInt8 = 5,
    UInt16 = 6,
    UInt32 = 7,
    UInt64 = 8,
    Float32 = 9,
    Float64 = 10,
    String = 23,
    Enumeration = 24,
    Time = 30,
    Reference = 40,
    Blob = 41,
    // The range of the core's own composite types.
    FirstComposite = 101,
    LastComposite = 104,
};

// Says which attributes an object has.
struct IElementDescriptor : IUnknown {
    virtual vek::String GetName() const = 0;
    virtual std::vector<vek::String> GetAttributeNames() const = 0;
    // None for an unknown name.
    virtual AttributeType GetAttributeType(const vek::String& attribute) const = 0;
};

struct IElementModel : IUnknown {
    // For an element or a node related to one; anything else throws hv::orq::Exception.
    virtual Microsoft::WRL::ComPtr<IElementDescriptor> GetDescriptor(IUnknown* object) = 0;
};

struct IElementOwner : IUnknown {
    virtual Microsoft::WRL::ComPtr<IElementModel> GetModel() = 0;
};

// An instance of a store, as hosts see it. It also answers INode, and keeps its store alive.
struct IElement : IUnknown {
    virtual Microsoft::WRL::ComPtr<IElementOwner> GetOwner() = 0;
    // Takes over changes of the data; throws hv::orq::Exception when the instance has vanished.
    virtual void Refresh() = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IElementDescriptor, 0x57d3b97b, 0xdc9b, 0x45c7, 0xb5, 0xf2, 0x0b, 0xc2, 0xfe, 0xbc,
                0x11, 0x9c)
__CRT_UUID_DECL(hv::orq::IElementModel, 0x40d8a291, 0x30d4, 0x4c4f, 0xbb, 0xb3, 0x58, 0x5c, 0xcb, 0x31, 0x4a,
                0x09)
__CRT_UUID_DECL(hv::orq::IElementOwner, 0xc00e2118, 0x0075, 0x41b2, 0x99, 0x8b, 0xc1, 0x5d, 0x0c, 0xb5, 0x39,
                0x7e)
__CRT_UUID_DECL(hv::orq::IElement, 0xa1581630, 0x9354, 0x4fbf, 0xa6, 0x70, 0xb9, 0xe2, 0x1e, 0x64, 0x91, 0xeb)
