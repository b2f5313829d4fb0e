/*
 * Connects to a control's default event interface and turns each call into an Event with readable
 * names. The constructor finds the interface, its description and its connection point; from then
 * on Invoke passes what Describe builds to the handler.
 */
#include "EventSink.h"

#include <utility>

namespace example {

EventSink::EventSink(IUnknown* control, Handler handler) : handler_(std::move(handler)) {
    const auto classInfo = As<IProvideClassInfo2>(control);
    ComPtr<ITypeInfo> coclass;
    ComPtr<ITypeLib> library;
    UINT index = 0;
    Check(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events_), "Asking for the events");
    Check(classInfo->GetClassInfo(coclass.GetAddressOf()), "Asking for the class");
    Check(coclass->GetContainingTypeLib(library.GetAddressOf(), &index), "Loading the type library");
    Check(library->GetTypeInfoOfGuid(events_, description_.GetAddressOf()), "Describing the events");
    Check(As<IConnectionPointContainer>(control)->FindConnectionPoint(events_, point_.GetAddressOf()),
          "Finding the events");
    // Comes last, because the control may ask this object for the interface in events_ while
    // connecting, and events may arrive from here on.
    Check(point_->Advise(this, &cookie_), "Connecting to the events");
}

STDMETHODIMP EventSink::QueryInterface(REFIID iid, void** object) {
    const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == events_;
    *object = known ? static_cast<IDispatch*>(this) : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                               UINT*) {
    try {
        handler_(Describe(id, *parameters));
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

Event EventSink::Describe(DISPID id, const DISPPARAMS& parameters) const {
    const UINT count = parameters.cArgs;
    // The event's own name comes first, followed by those of the parameters.
    std::vector<BSTR> names(count + 1);
    UINT named = 0;
    description_->GetNames(id, names.data(), count + 1, &named);
    // Takes over the string and frees it, so each index may be taken once. A name not supplied
    // becomes "?".
    const auto take = [&](UINT index) {
        const UniqueBstr name(names[index]);
        return std::wstring(name ? name.get() : L"?");
    };

    Event event = {id, take(0), {}};
    // The arguments arrive in reverse: of three, the first is rgvarg[2]. The pointers refer to the
    // caller's values and hold during the call only.
    for (UINT i = 1; i <= count; ++i) event.arguments.push_back({take(i), &parameters.rgvarg[count - i]});
    return event;
}

}  // namespace example
