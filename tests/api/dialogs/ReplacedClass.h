#pragma once

#include "kit/ole/ComServer.h"

namespace gorq::test {

// While it lives, this process makes the objects of a class id as described, whatever the registry says.
class ReplacedClass {
public:
    explicit ReplacedClass(const kit::ComClass& description) {
        kit::ComPtr<IUnknown> factory;
        kit::ThrowIfFailed(kit::ComServer({&description})
                               .GetClassObject(description.id, IID_PPV_ARGS(factory.GetAddressOf())));
        kit::ThrowIfFailed(CoRegisterClassObject(description.id, factory.Get(), CLSCTX_INPROC_SERVER,
                                                 REGCLS_MULTIPLEUSE, &registration_));
    }
    ~ReplacedClass() { CoRevokeClassObject(registration_); }
    ReplacedClass(const ReplacedClass&) = delete;
    ReplacedClass& operator=(const ReplacedClass&) = delete;

private:
    DWORD registration_ = 0;
};

}  // namespace gorq::test
