#pragma once

#include <windows.h>

#include <ocidl.h>
#include <wrl/client.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace example {

using Microsoft::WRL::ComPtr;

struct BstrDeleter {
    void operator()(BSTR text) const { SysFreeString(text); }
};
using UniqueBstr = std::unique_ptr<OLECHAR, BstrDeleter>;

// Anything but S_OK is a failure here: the browser's result codes are positive.
inline void Check(HRESULT result, const std::string& what) {
    if (result == S_OK) return;
    char code[16];
    wsprintfA(code, FAILED(result) ? "0x%08X" : "%d", result);
    throw std::runtime_error(what + " failed with code " + code + ".");
}

// Null when the object is null or lacks the interface.
template <class Interface>
ComPtr<Interface> As(IUnknown* object) {
    ComPtr<Interface> found;
    if (object) object->QueryInterface(IID_PPV_ARGS(found.GetAddressOf()));
    return found;
}

}  // namespace example
