#pragma once

#include <optional>

#include "kit/ole/DispatchCaller.h"
#include "kit/ole/EventConnection.h"
#include "kit/ui/Window.h"

namespace kit {

class ControlSite;

// A child window filled by an ActiveX control, which takes part in the keyboard handling of the dialog around
// it. The control is closed and released with the window.
class ControlHost final : public Window {
public:
    ControlHost();
    ~ControlHost() override;

    // Takes over an empty child window, such as a dialog template's placeholder, with its place, id and tab
    // order, and runs a new control of the class in it. False, and the window is left alone, when there is no
    // such control, or when this thread is not in a single-threaded apartment, where controls live.
    bool Host(HWND window, const CLSID& controlClass, EventHandler onEvent = {});

    // Null, and a caller without an object, while there is no control.
    IUnknown* Control() const { return control_.Get(); }
    DispatchCaller Caller() const { return DispatchCaller(Control()); }

private:
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    void OnSetFocus() override;
    bool PreTranslateMessage(MSG& message) override;

    void Start(HWND window, const CLSID& controlClass, EventHandler onEvent);
    void Close();
    HRESULT DoVerb(LONG verb, HWND window) const;
    HWND ControlWindow() const;
    void JoinTabOrder() const;

    ComPtr<IOleObject> control_;
    ComPtr<ControlSite> site_;
    std::optional<EventConnection> events_;
};

}  // namespace kit
