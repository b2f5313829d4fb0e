#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Com.h"

namespace example {

struct Event {
    struct Argument {
        std::wstring name;
        const VARIANT* value;
    };

    DISPID id;
    std::wstring name;
    std::vector<Argument> arguments;  // In the order of their declaration.
};

// Hands a control's events to a handler, with the names that the type library gives them. It is no heap
// object: it disconnects as it ends, so the control never holds it longer than it lives.
class EventSink final : private IDispatch {
public:
    using Handler = std::function<void(const Event&)>;

    EventSink(IUnknown* control, Handler handler);
    ~EventSink() { point_->Unadvise(cookie_); }
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

private:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

    Event Describe(DISPID id, const DISPPARAMS& parameters) const;

    Handler handler_;
    IID events_ = {};
    ComPtr<ITypeInfo> description_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace example
