#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <cstdint>

#include "hv/vek/String.h"

namespace hv::orq {

class StoreContext;

// The second interface of a store object: what the browser and the dialogs need of its insides.
struct IStoreEx : IUnknown {
    // Answers a request in tag-stream form; the empty text when the store has no answer.
    virtual vek::String Execute(const vek::String& request) = 0;

    // Lives as long as the store object. Its address is the store's identity.
    virtual StoreContext* GetContext() = 0;

    virtual std::int32_t GetCaptionNumber() const = 0;
    // What the instance browser control takes to find the store.
    virtual std::intptr_t GetStoreHandle() const = 0;

    // The object (an IElement and INode) for an instance key (Quellbase::KeyOf). The key is only
    // looked up: one that names no living instance of this store gives null.
    virtual Microsoft::WRL::ComPtr<IUnknown> GetInstanceObject(std::intptr_t key) = 0;

    // How new filter criteria compare texts.
    virtual bool GetDefaultCaseSensitivity() const = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IStoreEx, 0x8447fb49, 0x21f0, 0x4e75, 0x99, 0x2e, 0x34, 0xc9, 0x55, 0x9b, 0x72, 0x16)
