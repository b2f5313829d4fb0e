#pragma once

#include <functional>

#include "kit/ole/ComError.h"
#include "kit/ole/DispatchCaller.h"
#include "kit/ole/DispatchTable.h"

namespace gorq::test {

// An object as a script sees it: members are called by name. A failure is thrown as kit::ComError.
class LateBound {
public:
    template <class Interface>
    explicit LateBound(const kit::ComPtr<Interface>& object) : caller_(object.Get()) {}
    explicit LateBound(const VARIANT& object) : LateBound(kit::ValueOf<kit::ComPtr<IUnknown>>(object)) {}

    template <class... Arguments>
    kit::Variant Call(const wchar_t* name, const Arguments&... arguments) const {
        return caller_.Call(Id(name), arguments...);
    }

    template <class T = kit::Variant>
    T Get(const wchar_t* name) const {
        return kit::ValueOf<T>(caller_.Get(Id(name)));
    }

    template <class T>
    void Put(const wchar_t* name, const T& value) const {
        caller_.Put(Id(name), value);
    }

    LateBound operator[](const wchar_t* name) const { return LateBound(Get(name)); }

private:
    DISPID Id(const wchar_t* name) const {
        const auto id = caller_.Find(name);
        if (!id) throw kit::ComError(DISP_E_UNKNOWNNAME);
        return *id;
    }

    kit::DispatchCaller caller_;
};

// The code with which the calls fail, or S_OK.
inline HRESULT CodeOf(const std::function<void()>& calls) {
    return kit::ComBoundary(calls);
}

// What the getter of a dual interface gives: Get(control, &IORQTreeNodeBrowser::get_BrowseTree).
// Throws kit::ComError when it fails.
template <class Object, class Interface, class T>
auto Get(const kit::ComPtr<Object>& object, HRESULT (Interface::*getter)(T*)) {
    return kit::detail::CallGetter(static_cast<Interface&>(*object.Get()), getter);
}

}  // namespace gorq::test
