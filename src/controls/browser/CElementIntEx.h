#pragma once

#include <GorqLib.h>

#include <memory>

#include "controls/CGORQApp.h"
#include "kit/ole/AutomationObject.h"

namespace gorq {

// An instance as collections and events hand it to the host. It depends on neither node nor control.
class CElementIntEx final : public kit::AutomationObject<ITNBElement> {
public:
    // `instance` is the store's object for the instance, or null.
    CElementIntEx(std::shared_ptr<const CoreLease> core, kit::ComPtr<IUnknown> instance);

    STDMETHODIMP get_Instance(IUnknown** instance) override;
    STDMETHODIMP get_Path(BSTR* path) override;

private:
    const kit::DispatchTable& Members() const override;

    std::shared_ptr<const CoreLease> core_;
    kit::ComPtr<IUnknown> instance_;
};

}  // namespace gorq
