#include "kit/ole/DispatchCaller.h"

#include <algorithm>

#include "kit/ole/ComError.h"

namespace kit {

std::optional<DISPID> DispatchCaller::Find(const wchar_t* name) const {
    auto* names = const_cast<wchar_t*>(name);
    DISPID member = DISPID_UNKNOWN;
    if (!object_ || FAILED(object_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_SYSTEM_DEFAULT, &member))) {
        return std::nullopt;
    }
    return member;
}

Variant DispatchCaller::Invoke(DISPID member, WORD kind, std::vector<Variant> arguments) const {
    // A reference of its own, since an event of this very call may end whoever owns the caller.
    const ComPtr<IDispatch> object = object_;
    if (!object) throw ComError(E_NOINTERFACE);

    std::ranges::reverse(arguments);
    DISPID valueName = DISPID_PROPERTYPUT;
    const bool put = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters = {arguments.data(), put ? &valueName : nullptr,
                             static_cast<UINT>(arguments.size()), put ? 1U : 0U};
    Variant result;
    ThrowIfFailed(object->Invoke(member, IID_NULL, LOCALE_SYSTEM_DEFAULT, kind, &parameters,
                                 put ? nullptr : &result, nullptr, nullptr));
    return result;
}

}  // namespace kit
