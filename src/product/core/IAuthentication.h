#pragma once

#include <unknwn.h>

#include "hv/vek/String.h"

namespace hv::orq {

struct IAuthentication : IUnknown {
    // Throws hv::orq::Exception when access is refused.
    virtual void Authenticate(const vek::String& user, const vek::String& password) = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IAuthentication, 0x06208f44, 0xbef6, 0x4201, 0xb3, 0xd1, 0x8f, 0x97, 0x7c, 0x70,
                0x5b, 0xe5)
