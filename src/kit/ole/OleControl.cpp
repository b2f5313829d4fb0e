#include "kit/ole/OleControl.h"

#include <olectl.h>

#include <algorithm>

namespace kit {

OleControl::OleControl(const ComClass& description)
    : ComExtension(description),
      events_(*this, description.control.value().events, IID_IDispatch),
      propertyChanges_(*this, IID_IPropertyNotifySink, IID_IPropertyNotifySink),
      font_([this](HFONT font) { HandOverFont(font); }) {}

void* OleControl::FindInterface(REFIID iid) noexcept {
    // IPersistStreamInit is IPersistStream with one more method at its end.
    return ComExtension::FindInterface(iid == IID_IPersistStream ? IID_IPersistStreamInit : iid);
}

void OleControl::OnFinalRelease() {
    events_.DisconnectAll();
    propertyChanges_.DisconnectAll();
    font_.Disconnect();
    ComExtension::OnFinalRelease();
}

STDMETHODIMP OleControl::GetControlInfo(CONTROLINFO* info) {
    if (!info) return E_POINTER;
    *info = {sizeof(CONTROLINFO), nullptr, 0, 0};
    return S_OK;
}

STDMETHODIMP OleControl::FreezeEvents(BOOL freeze) {
    freezes_ = std::max(0, freezes_ + (freeze ? 1 : -1));
    return S_OK;
}

STDMETHODIMP OleControl::EnumConnectionPoints(IEnumConnectionPoints** points) {
    if (!points) return E_POINTER;
    *points = nullptr;
    return ComBoundary([&] { *points = ConnectionPoint::Enumerate({&events_, &propertyChanges_}).Detach(); });
}

STDMETHODIMP OleControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    for (ConnectionPoint* candidate : {&events_, &propertyChanges_}) {
        if (candidate->Outgoing() == iid) return candidate->QueryInterface(IID_PPV_ARGS(point));
    }
    return CONNECT_E_NOCONNECTION;
}

void OleControl::FireWith(DISPID event, std::span<Variant> arguments) {
    const ComPtr<IUnknown> keepAlive(Unknown());
    std::reverse(arguments.begin(), arguments.end());
    events_.ForEachSink<IDispatch>([&](IDispatch& sink) {
        DISPPARAMS parameters = {arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        sink.Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                    nullptr);
    });
}

void OleControl::HandOverFont(HFONT font) {
    const ComPtr<IUnknown> keepAlive(Unknown());
    OnFontChanged(font);
    propertyChanges_.ForEachSink<IPropertyNotifySink>(
        [](IPropertyNotifySink& sink) { sink.OnChanged(DISPID_FONT); });
}

STDMETHODIMP OleControl::GetClassInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    return ComBoundary([&] {
        *info = FindTypeInfo(Description().id).Detach();
        return *info ? S_OK : TYPE_E_ELEMENTNOTFOUND;
    });
}

STDMETHODIMP OleControl::GetGUID(DWORD kind, GUID* id) {
    if (!id) return E_POINTER;
    const bool known = kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID;
    *id = known ? events_.Outgoing() : GUID_NULL;
    return known ? S_OK : E_INVALIDARG;
}

STDMETHODIMP OleControl::GetPages(CAUUID* pages) {
    if (!pages) return E_POINTER;
    const std::vector<CLSID>& ids = Traits().pages;
    *pages = {0, static_cast<GUID*>(CoTaskMemAlloc(ids.size() * sizeof(GUID)))};
    if (!pages->pElems) return E_OUTOFMEMORY;
    std::copy(ids.begin(), ids.end(), pages->pElems);
    pages->cElems = static_cast<ULONG>(ids.size());
    return S_OK;
}

HRESULT OleControl::ShowProperties(HWND parent) {
    // A design environment may have a frame of its own.
    const auto site = Query<IOleControlSite>(Site().Get());
    if (site && SUCCEEDED(site->ShowPropertyFrame())) return S_OK;

    std::vector<CLSID> pages = Traits().pages;
    if (pages.empty()) return OLEOBJ_E_NOVERBS;
    IUnknown* self = Unknown();
    HWND owner = GetAncestor(parent ? parent : ControlWindow(), GA_ROOT);
    return OleCreatePropertyFrame(owner, 0, 0, Description().name.c_str(), 1, &self,
                                  static_cast<ULONG>(pages.size()), pages.data(), LOCALE_USER_DEFAULT, 0,
                                  nullptr);
}

std::vector<BYTE> OleControl::CurrentState() {
    StreamWriter writer;
    DoPropExchange(writer);
    return writer.Bytes();
}

bool OleControl::HasUnsavedChanges() {
    return CurrentState() != savedState_;
}

HRESULT OleControl::LoadFrom(PropertyExchange&& source) {
    return Guarded([&] {
        DoPropExchange(source);
        savedState_ = CurrentState();
    });
}

STDMETHODIMP OleControl::InitNew() {
    return LoadFrom(DefaultsReader());
}

STDMETHODIMP OleControl::Load(LPSTREAM stream) {
    return stream ? LoadFrom(StreamReader(*stream)) : E_POINTER;
}

STDMETHODIMP OleControl::Load(IPropertyBag* bag, IErrorLog* log) {
    return bag ? LoadFrom(BagReader(*bag, log)) : E_POINTER;
}

STDMETHODIMP OleControl::IsDirty() {
    return Guarded([this] { return HasUnsavedChanges() ? S_OK : S_FALSE; });
}

STDMETHODIMP OleControl::GetSizeMax(ULARGE_INTEGER* size) {
    if (!size) return E_POINTER;
    return Guarded([&] { size->QuadPart = CurrentState().size(); });
}

STDMETHODIMP OleControl::Save(LPSTREAM stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    return Guarded([&] {
        const std::vector<BYTE> state = CurrentState();
        ULONG written = 0;
        if (!state.empty())
            ThrowIfFailed(stream->Write(state.data(), static_cast<ULONG>(state.size()), &written));
        if (written != state.size()) throw ComError(STG_E_MEDIUMFULL);
        if (clearDirty) savedState_ = state;
    });
}

STDMETHODIMP OleControl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL /*saveAll*/) {
    if (!bag) return E_POINTER;
    return Guarded([&] {
        BagWriter writer(*bag);
        DoPropExchange(writer);
        if (clearDirty) savedState_ = CurrentState();
    });
}

}  // namespace kit
