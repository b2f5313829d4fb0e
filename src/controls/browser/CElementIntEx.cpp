/*
 * Hands a host the store's object for one instance, and shares a CoreLease so that the product
 * core stays started while the host holds the element.
 */
#include "controls/browser/CElementIntEx.h"

#include <utility>

namespace gorq {

// core_ is declared before instance_, so the instance is released first, while the lease still
// stands.
CElementIntEx::CElementIntEx(std::shared_ptr<const CoreLease> core, kit::ComPtr<IUnknown> instance)
    : core_(std::move(core)), instance_(std::move(instance)) {}

STDMETHODIMP CElementIntEx::get_Instance(IUnknown** instance) {
    return Read(instance, [this] { return instance_; });
}

STDMETHODIMP CElementIntEx::get_Path(BSTR* path) {
    return Read(path, [] { return L"Path property not yet implemented"; });
}

const kit::DispatchTable& CElementIntEx::Members() const {
    static const kit::DispatchTable table = {
        kit::DualProperty(1, L"InstanceHandle", &CElementIntEx::get_Instance),
        kit::DualProperty(1, L"Instance", &CElementIntEx::get_Instance),  // Its name in the type library.
        kit::DualProperty(2, L"Path", &CElementIntEx::get_Path),
    };
    return table;
}

}  // namespace gorq
