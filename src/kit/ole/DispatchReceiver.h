#pragma once

#include "kit/ole/ComObject.h"

namespace kit {

// An IDispatch that is called by dispid alone, as event sinks and ambient properties are: no names and no
// type information. A derived class supplies Invoke.
class DispatchReceiver : public ComObject<IDispatch> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
};

}  // namespace kit
