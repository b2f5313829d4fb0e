/*
 * Runs an ActiveX control inside a window and passes that window's size, focus and keys on to it.
 * Host starts the control before it attaches the window, and on failure Close takes down whatever
 * was set up. Start creates the control, gives it a site, initializes it, connects the events and
 * activates it. A null control_ marks a host without a control, which the message handlers must
 * expect.
 */
#include "kit/ole/ControlHost.h"

#include <utility>

#include "kit/ole/ComError.h"
#include "kit/ole/ControlSite.h"
#include "kit/ui/Handles.h"

namespace kit {
namespace {

void InitNew(IUnknown* control) {
    // A control that does not answer IPersistStreamInit stays as it was created; that is no error.
    if (const auto persistence = Query<IPersistStreamInit>(control)) ThrowIfFailed(persistence->InitNew());
}

// Extents are in HIMETRIC units, 2540 to the inch: at 96 dpi, 192 pixels become 192 * 2540 / 96 =
// 5080. The rectangle must start at 0,0, because right and bottom serve as width and height. A
// control that refuses the size is hosted all the same.
void SetExtent(IOleObject& control, const RECT& bounds) {
    constexpr int kHimetricPerInch = 2540;
    const ClientDc screen(nullptr);
    SIZEL extent = {MulDiv(bounds.right, kHimetricPerInch, GetDeviceCaps(screen.Get(), LOGPIXELSX)),
                    MulDiv(bounds.bottom, kHimetricPerInch, GetDeviceCaps(screen.Get(), LOGPIXELSY))};
    control.SetExtent(DVASPECT_CONTENT, &extent);
}

// Elsewhere COM hands out a control as a proxy to another thread, whose in-place activation would wait for
// ever on this thread's windows.
bool IsSingleThreadedApartment() {
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) &&
           (type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

void AddStyle(HWND window, int which, LONG style) {
    SetWindowLongW(window, which, GetWindowLongW(window, which) | style);
}

}  // namespace

ControlHost::ControlHost() = default;

ControlHost::~ControlHost() {
    // Must happen here: a call from the base destructor would no longer reach this class's
    // OnDestroy.
    Destroy();
}

bool ControlHost::Host(HWND window, const CLSID& controlClass, EventHandler onEvent) {
    if (Handle() || !window) return false;
    // Attach runs only after Start has succeeded, so a control that fails leaves the window
    // untouched. Until then Handle() is null, which is why Start is given the window.
    if (FAILED(ComBoundary([&] { Start(window, controlClass, std::move(onEvent)); })) || !Attach(window)) {
        Close();
        return false;
    }
    AddStyle(window, GWL_STYLE, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    JoinTabOrder();
    return true;
}

void ControlHost::Start(HWND window, const CLSID& controlClass, EventHandler onEvent) {
    if (!IsSingleThreadedApartment()) throw ComError(RPC_E_WRONG_THREAD);
    ThrowIfFailed(CoCreateInstance(controlClass, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                   reinterpret_cast<void**>(control_.GetAddressOf())));
    // The window's own font becomes the ambient font of the control.
    site_ = MakeCom<ControlSite>(window, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));

    DWORD status = 0;
    control_->GetMiscStatus(DVASPECT_CONTENT, &status);
    // Some controls need the site, and its ambient properties, before they initialize; the others
    // are initialized first. The status starts at 0, so a control that reports nothing takes the
    // second way.
    const bool siteFirst = (status & OLEMISC_SETCLIENTSITEFIRST) != 0;
    if (!siteFirst) InitNew(Control());
    ThrowIfFailed(control_->SetClientSite(site_.Get()));
    if (siteFirst) InitNew(Control());

    // Connected before activation, so that events fired during it can arrive.
    if (onEvent) events_.emplace(Control(), std::move(onEvent));
    SetExtent(*control_.Get(), site_->Bounds());
    ThrowIfFailed(DoVerb(OLEIVERB_INPLACEACTIVATE, window));
}

void ControlHost::Close() {
    events_.reset();
    // Emptying control_ first lets messages sent during the teardown find no control, and leaves a
    // second Close nothing to take down.
    if (const auto control = Adopt(control_.Detach())) {
        if (const auto inPlace = Query<IOleInPlaceObject>(control.Get())) inPlace->InPlaceDeactivate();
        control->Close(OLECLOSE_NOSAVE);
        control->SetClientSite(nullptr);
    }
    if (site_) site_->Detach();
    site_.Reset();
}

// Needs both control_ and site_. The local reference keeps the control alive if the verb runs code
// that closes this host.
HRESULT ControlHost::DoVerb(LONG verb, HWND window) const {
    const ComPtr<IOleObject> control = control_;
    const RECT bounds = site_->Bounds();
    return control->DoVerb(verb, nullptr, site_.Get(), 0, window, &bounds);
}

HWND ControlHost::ControlWindow() const {
    const auto inPlace = Query<IOleInPlaceObject>(Control());
    HWND window = nullptr;
    return inPlace && SUCCEEDED(inPlace->GetWindow(&window)) ? window : nullptr;
}

// The Tab key walks through a control that offers its own children for it; any other control is one stop.
void ControlHost::JoinTabOrder() const {
    // Without a control window GetWindowLongW returns 0, and the host becomes a plain tab stop.
    if (GetWindowLongW(ControlWindow(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
        AddStyle(Handle(), GWL_EXSTYLE, WS_EX_CONTROLPARENT);
    } else {
        AddStyle(Handle(), GWL_STYLE, WS_TABSTOP);
    }
}

void ControlHost::OnDestroy() {
    Close();
}

void ControlHost::OnSize(int width, int height) {
    const auto inPlace = Query<IOleInPlaceObject>(Control());
    if (!inPlace) return;
    const RECT bounds = {0, 0, width, height};
    SetExtent(*control_.Get(), bounds);
    inPlace->SetObjectRects(&bounds, &bounds);
}

void ControlHost::OnSetFocus() {
    if (!control_) return;
    DoVerb(OLEIVERB_UIACTIVATE, Handle());
    HWND window = ControlWindow();
    // Activation may already have moved the focus into the control, perhaps to a child of it; it
    // is passed on only if it is still on the host.
    if (window && GetFocus() == Handle()) SetFocus(window);
}

bool ControlHost::PreTranslateMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    const auto active = Query<IOleInPlaceActiveObject>(Control());
    // Only S_OK means that the key was used. S_FALSE is a success code too, so testing with
    // SUCCEEDED would swallow keys the control left alone.
    return active && active->TranslateAccelerator(&message) == S_OK;
}

}  // namespace kit
