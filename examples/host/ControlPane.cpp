/*
 * Creates a control, hosts it in a static child window through ATL's container, and passes focus
 * and keys on to it. The constructor has to succeed before Embed, which creates the window that
 * TranslateKey tests against.
 */
#include "ControlPane.h"

namespace example {
namespace {

HRESULT AttachControl(IUnknown* control, HWND window, IUnknown** container) {
    // Looked up once and kept; the library stays loaded, so the pointer remains valid.
    static const FARPROC entry = GetProcAddress(LoadLibraryW(L"atl.dll"), "AtlAxAttachControl");
    if (!entry) return CO_E_DLLNOTFOUND;
    return reinterpret_cast<decltype(&AttachControl)>(reinterpret_cast<void*>(entry))(control, window,
                                                                                      container);
}

}  // namespace

ControlPane::ControlPane(REFCLSID id) {
    Check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(control_.GetAddressOf())),
          "Creating the control (is gorq.dll registered?)");
    Check(As<IPersistStreamInit>(Control())->InitNew(), "Initialising the control");
}

void ControlPane::Embed(HWND parent, DWORD borderStyle) {
    RECT client = {};
    // The size is taken once, at this call.
    GetClientRect(parent, &client);
    window_ =
        CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY | borderStyle,
                        0, 0, client.right, client.bottom, parent, nullptr, nullptr, nullptr);
    Check(AttachControl(Control(), window_, container_.GetAddressOf()), "Embedding the control");
}

void ControlPane::Focus() const {
    // The focus belongs on the control's own window, not on the static one around it. If the
    // control has none to give, the focus stays where it is.
    HWND own = nullptr;
    if (SUCCEEDED(As<IOleInPlaceObject>(Control())->GetWindow(&own))) SetFocus(own);
}

bool ControlPane::TranslateKey(MSG& message) const {
    // Keys for windows outside this pane are not offered to the control.
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
           IsChild(window_, message.hwnd) &&
           As<IOleInPlaceActiveObject>(Control())->TranslateAccelerator(&message) == S_OK;
}

}  // namespace example
