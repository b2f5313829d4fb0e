#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <cstdint>
#include <vector>

#include "hv/vek/String.h"

namespace hv::orq {

// A value is present only when all of these flags are set.
inline constexpr std::uint8_t kValuePresentFlags = 0x0F;

// Something with named values. An unknown name, or a vanished instance, throws hv::orq::Exception.
struct INode : IUnknown {
    // All values of the attribute as one text.
    virtual vek::String GetValueText(const vek::String& attribute) const = 0;
    virtual std::uint8_t GetValueFlags(const vek::String& attribute) const = 0;

    // The targets of a reference attribute or, for "instance_attributes", one node with the values
    // "name" and "values" for each attribute that the instance carries beyond those of its entity.
    virtual std::vector<Microsoft::WRL::ComPtr<INode>> GetRelated(const vek::String& relation) const = 0;

    // Names the store and the instances, also for another process: see IEnvironment.
    virtual vek::String GetPersistentKey() const = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::INode, 0x9b03e039, 0x20fd, 0x4b12, 0xab, 0x62, 0x23, 0xb3, 0x67, 0xc5, 0xcf, 0x7e)
