#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "kit/ole/ComPtr.h"
#include "kit/ole/Variant.h"

namespace kit {

// Calls the methods and properties of somebody else's automation object. A call that fails, or has no object
// to go to, throws ComError.
class DispatchCaller {
public:
    DispatchCaller() = default;
    explicit DispatchCaller(IUnknown* object) : object_(Query<IDispatch>(object)) {}

    // Nothing when there is no object or no member of that name.
    std::optional<DISPID> Find(const wchar_t* name) const;

    // Each argument is a Variant or something that one is made from; Variant::Reference passes a variable.
    template <class... Arguments>
    Variant Call(DISPID member, const Arguments&... arguments) const {
        return Invoke(member, DISPATCH_METHOD, {Variant(arguments)...});
    }

    Variant Get(DISPID member) const { return Invoke(member, DISPATCH_PROPERTYGET, {}); }

    template <class Value>
    void Put(DISPID member, const Value& value) const {
        Invoke(member, DISPATCH_PROPERTYPUT, {Variant(value)});
    }

private:
    Variant Invoke(DISPID member, WORD kind, std::vector<Variant> arguments) const;

    ComPtr<IDispatch> object_;
};

}  // namespace kit
