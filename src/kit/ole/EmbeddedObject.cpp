#include "kit/ole/EmbeddedObject.h"

#include "kit/ole/TaskMemory.h"

namespace kit {

STDMETHODIMP EmbeddedObject::SetClientSite(IOleClientSite* site) {
    return Guarded([&] {
        if (site != site_.Get()) Deactivate();
        site_ = ComPtr<IOleClientSite>(site);
    });
}

STDMETHODIMP EmbeddedObject::GetClientSite(IOleClientSite** site) {
    return site ? site_.CopyTo(site) : E_POINTER;
}

STDMETHODIMP EmbeddedObject::Close(DWORD saveOption) {
    return Guarded([&] {
        Deactivate();
        const ComPtr<IOleClientSite> site = site_;
        if (site && saveOption != OLECLOSE_NOSAVE && HasUnsavedChanges()) site->SaveObject();
        if (adviseHolder_) adviseHolder_->SendOnClose();
    });
}

STDMETHODIMP EmbeddedObject::EnumVerbs(IEnumOLEVERB** verbs) {
    return verbs ? OleRegEnumVerbs(description_.id, verbs) : E_POINTER;
}

STDMETHODIMP EmbeddedObject::GetUserClassID(CLSID* id) {
    if (!id) return E_POINTER;
    *id = description_.id;
    return S_OK;
}

STDMETHODIMP EmbeddedObject::GetUserType(DWORD /*form*/, LPOLESTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    return ComBoundary([&] { *name = CopyToTaskMemory(description_.name); });
}

STDMETHODIMP EmbeddedObject::SetExtent(DWORD aspect, SIZEL* extent) {
    if (!extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    extent_ = *extent;
    return S_OK;
}

STDMETHODIMP EmbeddedObject::GetExtent(DWORD aspect, SIZEL* extent) {
    if (!extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    *extent = extent_;
    return S_OK;
}

STDMETHODIMP EmbeddedObject::Advise(IAdviseSink* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    return Guarded([&] {
        if (!adviseHolder_) ThrowIfFailed(CreateOleAdviseHolder(adviseHolder_.GetAddressOf()));
        return adviseHolder_->Advise(sink, cookie);
    });
}

STDMETHODIMP EmbeddedObject::Unadvise(DWORD cookie) {
    return Guarded([&] { return adviseHolder_ ? adviseHolder_->Unadvise(cookie) : OLE_E_NOCONNECTION; });
}

STDMETHODIMP EmbeddedObject::EnumAdvise(IEnumSTATDATA** connections) {
    if (!connections) return E_POINTER;
    *connections = nullptr;
    return adviseHolder_ ? adviseHolder_->EnumAdvise(connections) : S_OK;
}

STDMETHODIMP EmbeddedObject::GetMiscStatus(DWORD /*aspect*/, DWORD* status) {
    if (!status) return E_POINTER;
    *status = kControlMiscStatus;
    return S_OK;
}

STDMETHODIMP EmbeddedObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    return Guarded([&] {
        viewAspects_ = aspects;
        viewFlags_ = flags;
        viewSink_ = ComPtr<IAdviseSink>(sink);
    });
}

STDMETHODIMP EmbeddedObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = viewAspects_;
    if (flags) *flags = viewFlags_;
    return sink ? viewSink_.CopyTo(sink) : S_OK;
}

}  // namespace kit
