/*
 * Creates a control, connects the event recorder to it and places it in an ATL container inside
 * the test window. Activation can be repeated, each time with a new container, while the control
 * and its recorded events carry on. Teardown runs from the outside in: container, event
 * connection, then the control.
 */
#include "support/HostedControl.h"

#include <ocidl.h>

#include <stdexcept>
#include <utility>

#include "support/FindExport.h"
#include "support/MessagePump.h"

namespace gorq::test {

kit::ComPtr<IUnknown> CreateControl(REFCLSID id) {
    kit::ComPtr<IUnknown> control;
    if (FAILED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(control.GetAddressOf())))) {
        throw std::runtime_error("the control cannot be created; is its module registered?");
    }
    // A control without this interface is accepted as it is; one that has it must be initialised
    // before use.
    const auto persistent = kit::Query<IPersistStreamInit>(control.Get());
    if (persistent && FAILED(persistent->InitNew())) throw std::runtime_error("InitNew failed");
    return control;
}

HostedControl::HostedControl(REFCLSID id, Start start, int width, int height)
    : HostedControl(CreateControl(id), start, width, height) {}

HostedControl::HostedControl(kit::ComPtr<IUnknown> control, Start start, int width, int height)
    : TestWindow(width, height), control_(std::move(control)), events_(control_.Get()) {
    // The recorder is connected by now, so events raised during activation are recorded too.
    if (start == Start::Active) Activate();
}

HostedControl::~HostedControl() {
    // The control and its container go while the top-level window still exists.
    ReleaseControl();
    Destroy();
}

HWND HostedControl::ControlWindow() const {
    HWND window = nullptr;
    if (const auto active = As<IOleInPlaceObject>()) active->GetWindow(&window);
    return window;
}

void HostedControl::Activate() {
    // Drops an earlier container first, so calling this again moves the control to a fresh one.
    Deactivate();
    const RECT client = ClientRect();
    containerWindow_ =
        CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_NOTIFY, 0, 0,
                        client.right, client.bottom, Handle(), nullptr, nullptr, nullptr);
    const auto attach = FindExport<HRESULT(IUnknown*, HWND, IUnknown**)>(L"atl.dll", "AtlAxAttachControl");
    // A successful attach is not enough: the control must also have a window in place.
    if (FAILED(attach(control_.Get(), containerWindow_, container_.GetAddressOf())) || !ControlWindow()) {
        throw std::runtime_error("the control was not activated");
    }
    Fill(containerWindow_);
    SetFocus(ControlWindow());
    PumpMessages();
}

void HostedControl::Deactivate() {
    // The member is cleared before the window is destroyed, so a nested call during the
    // destruction finds nothing left to destroy.
    if (containerWindow_) DestroyWindow(std::exchange(containerWindow_, nullptr));
    container_.Reset();
}

void HostedControl::ReleaseControl() {
    Deactivate();
    events_.Disconnect();
    control_.Reset();
}

bool HostedControl::PreTranslateMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    const auto active = As<IOleInPlaceActiveObject>();
    // S_OK means that the control used the key; with another result the message takes its normal
    // way.
    return active && active->TranslateAccelerator(&message) == S_OK;
}

}  // namespace gorq::test
