#pragma once

#include <type_traits>

#include "kit/ole/ComObject.h"
#include "kit/ole/DispatchTable.h"
#include "kit/ole/TypeLibrary.h"

namespace kit {
namespace detail {

template <class Out, class Value>
void Store(Out* out, Value value) {
    if constexpr (std::is_same_v<Out, BSTR>) {
        *out = Bstr(value).Detach();
    } else if constexpr (std::is_same_v<Out, VARIANT>) {
        *out = value.Detach();
    } else if constexpr (std::is_pointer_v<Out>) {
        if constexpr (std::is_convertible_v<decltype(value.Get()), Out>) {
            *out = value.Detach();
        } else if (value && FAILED(value->QueryInterface(IID_PPV_ARGS(out)))) {
            throw ComError(E_FAIL);
        }
    } else {
        *out = static_cast<Out>(value);
    }
}

}  // namespace detail

// IDispatch from a table for `Base`, a ComObject that has `Interface` (a dual one, or IDispatch itself),
// and the frames for the methods of that interface. Type information is offered when the module's type
// library describes the interface.
template <class Base, class Interface>
class Automated : public Base, public DispatchTarget {
public:
    using Base::Base;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        return ComBoundary([&] { *count = FindTypeInfo(__uuidof(Interface)) ? 1 : 0; });
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        return ComBoundary([&] {
            if (index == 0) *info = FindTypeInfo(__uuidof(Interface)).Detach();
            return *info ? S_OK : DISP_E_BADINDEX;
        });
    }

    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID /*locale*/,
                               DISPID* ids) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        return ComBoundary([&] { return Members().GetIDsOfNames(names, count, ids); });
    }

    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID /*locale*/, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* /*exception*/, UINT* faultyArgument) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        if (!parameters) return E_INVALIDARG;
        if (result) VariantInit(result);
        return Call([&] { return Members().Invoke(*this, id, flags, *parameters, result, faultyArgument); });
    }

protected:
    virtual const DispatchTable& Members() const = 0;

    // Runs before every call. An object that stands for something which may be gone throws
    // RPC_E_DISCONNECTED here; what it returns is kept alive during the call.
    virtual ComPtr<IUnknown> Pin() { return nullptr; }

    // The frame of a method or setter; `body` returns an HRESULT, or nothing for S_OK.
    template <class Body>
    HRESULT Call(Body&& body) noexcept {
        return this->Guarded([&] {
            const ComPtr<IUnknown> pinned = Pin();
            return body();
        });
    }

    // The frame of a getter; `body` returns a number, a text, a Variant or a ComPtr. A null `out` gives
    // E_POINTER, and an object without the interface asked for E_FAIL.
    template <class Out, class Body>
    HRESULT Read(Out* out, Body&& body) noexcept {
        if (!out) return E_POINTER;
        *out = Out{};
        return Call([&] { detail::Store(out, body()); });
    }
};

// An automation object with one interface.
template <class Interface = IDispatch>
using AutomationObject = Automated<ComObject<Interface>, Interface>;

}  // namespace kit
