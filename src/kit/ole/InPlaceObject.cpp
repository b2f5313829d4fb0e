#include "kit/ole/InPlaceObject.h"

#include <olectl.h>

#include <utility>

namespace kit {
namespace {

DWORD KeyModifiers() {
    constexpr DWORD kShift = 1;
    constexpr DWORD kControl = 2;
    constexpr DWORD kAlt = 4;
    const auto held = [](int key, DWORD flag) { return GetKeyState(key) < 0 ? flag : 0; };
    return held(VK_SHIFT, kShift) | held(VK_CONTROL, kControl) | held(VK_MENU, kAlt);
}

}  // namespace

LRESULT InPlaceObject::Frame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND && Content()) return TRUE;
    if (message == WM_MOUSEACTIVATE) owner_.ActivateUi();
    return Window::HandleMessage(message, wParam, lParam);
}

bool InPlaceObject::Frame::OnCreate() {
    // A control whose content fails is still a control.
    ComBoundary([this] { owner_.CreateContent(Handle(), ClientRect()); });
    return true;
}

void InPlaceObject::Frame::OnSize(int width, int height) {
    if (Content()) SetWindowPos(Content(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void InPlaceObject::Frame::OnSetFocus() {
    owner_.ActivateUi();
    if (Content()) SetFocus(Content());
}

InPlaceObject::InPlaceObject(const ComClass& description) : ComExtension(description), window_(*this) {
    window_.SetKeepAlive(Unknown());
}

STDMETHODIMP InPlaceObject::DoVerb(LONG verb, LPMSG /*message*/, IOleClientSite* /*site*/, LONG /*index*/,
                                   HWND parent, LPCRECT /*position*/) {
    return Guarded([&] {
        switch (verb) {
            case OLEIVERB_SHOW:
            case OLEIVERB_INPLACEACTIVATE:
                return ActivateInPlace();
            case OLEIVERB_HIDE:
                // The window stays: containers hide a control like this, and show it again by its handle.
                DeactivateUi();
                window_.Show(false);
                return S_OK;
            case OLEIVERB_PROPERTIES:
            case kPropertiesVerb:
                return ShowProperties(parent);
            case OLEIVERB_DISCARDUNDOSTATE:
                return S_OK;
            default:
                break;
        }
        if (verb < OLEIVERB_PRIMARY && verb != OLEIVERB_UIACTIVATE) return E_NOTIMPL;
        ThrowIfFailed(ActivateInPlace());
        ThrowIfFailed(ActivateUi());
        if (!IsChild(window_.Handle(), GetFocus())) window_.Focus();
        return verb > OLEIVERB_PRIMARY ? OLEOBJ_S_INVALIDVERB : S_OK;
    });
}

// Also makes a new window when the container has destroyed the last one without telling the object.
HRESULT InPlaceObject::ActivateInPlace() {
    const auto site = Query<IOleInPlaceSite>(Site().Get());
    if (!site) return E_UNEXPECTED;
    if (!activeSite_) {
        if (site->CanInPlaceActivate() != S_OK) return E_FAIL;
        ThrowIfFailed(site->OnInPlaceActivate());
        activeSite_ = site;
    }

    WindowParams params;
    params.style |= WS_TABSTOP;
    RECT clip = {};
    OLEINPLACEFRAMEINFO frameInfo = {};
    frameInfo.cb = sizeof frameInfo;
    const bool placed =
        SUCCEEDED(site->GetWindow(&params.parent)) &&
        SUCCEEDED(site->GetWindowContext(frame_.ReleaseAndGetAddressOf(), document_.ReleaseAndGetAddressOf(),
                                         &params.rect, &clip, &frameInfo));
    if (!placed || (!window_.Handle() && !window_.Create(params))) {
        Deactivate();
        return E_FAIL;
    }
    SetObjectRects(&params.rect, &clip);
    window_.Show(true);
    if (const ComPtr<IOleClientSite> client = Site()) client->ShowObject();
    return S_OK;
}

HRESULT InPlaceObject::ActivateUi() {
    const ComPtr<IOleInPlaceSite> site = activeSite_;
    if (!site) return E_UNEXPECTED;
    if (std::exchange(uiActive_, true)) return S_OK;
    site->OnUIActivate();
    if (!uiActive_) return S_OK;  // The container has thought better of it.
    SetActiveObject(this);
    TellSiteOfFocus(true);
    return S_OK;
}

void InPlaceObject::DeactivateUi() {
    if (!std::exchange(uiActive_, false)) return;
    const ComPtr<IOleInPlaceSite> site = activeSite_;
    SetActiveObject(nullptr);
    TellSiteOfFocus(false);
    if (site) site->OnUIDeactivate(FALSE);
}

void InPlaceObject::SetActiveObject(IOleInPlaceActiveObject* object) {
    for (const auto& window : {ComPtr<IOleInPlaceUIWindow>(frame_), document_}) {
        if (!window) continue;
        window->SetActiveObject(object, nullptr);
        if (object) window->SetBorderSpace(nullptr);
    }
}

void InPlaceObject::TellSiteOfFocus(bool focused) {
    if (const auto site = Query<IOleControlSite>(Site().Get())) site->OnFocus(focused);
}

void InPlaceObject::Deactivate() {
    DeactivateUi();
    ComPtr<IOleInPlaceSite> site;
    site.Swap(activeSite_);
    window_.Destroy();
    frame_.Reset();
    document_.Reset();
    if (site) site->OnInPlaceDeactivate();
}

// A container that lets go of an active object may be half gone itself, so it is told nothing.
void InPlaceObject::OnFinalRelease() {
    activeSite_.Reset();
    window_.Destroy();
}

STDMETHODIMP InPlaceObject::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_.Handle();
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP InPlaceObject::InPlaceDeactivate() {
    return Guarded([this] { Deactivate(); });
}

STDMETHODIMP InPlaceObject::UIDeactivate() {
    return Guarded([this] { DeactivateUi(); });
}

STDMETHODIMP InPlaceObject::SetObjectRects(LPCRECT position, LPCRECT clip) {
    if (!position) return E_POINTER;
    return Guarded([&] {
        if (!window_.Handle()) return;
        RECT visible = *position;
        if (clip) IntersectRect(&visible, position, clip);
        const bool clipped = !EqualRect(&visible, position);
        OffsetRect(&visible, -position->left, -position->top);
        // The window owns the region from here on.
        SetWindowRgn(window_.Handle(), clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
        window_.Move(*position);
    });
}

STDMETHODIMP InPlaceObject::TranslateAccelerator(LPMSG message) {
    if (!message) return E_POINTER;
    return Guarded([&] {
        if (Window::PreTranslate(window_.Handle(), *message)) return S_OK;
        if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return S_FALSE;
        const auto site = Query<IOleControlSite>(Site().Get());
        return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
    });
}

}  // namespace kit
