#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

namespace kit {

// MinGW's ComPtr has three traps: Attach adds a reference (use Adopt), == only compares for null (compare
// Get()), and move assignment leaves the source as it was.
using Microsoft::WRL::ComPtr;

// Takes over the reference that the caller holds on `object`.
template <class Interface>
ComPtr<Interface> Adopt(Interface* object) noexcept {
    ComPtr<Interface> owner;
    *owner.GetAddressOf() = object;
    return owner;
}

// The interface of `object`; null when the object is null or does not answer it.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &found))) return nullptr;
    return Adopt(static_cast<Interface*>(found));
}

}  // namespace kit
