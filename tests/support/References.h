#pragma once

#include <unknwn.h>

namespace gorq::test {

// How many references are held on an object.
inline ULONG References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

}  // namespace gorq::test
