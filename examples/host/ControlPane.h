#pragma once

#include "Com.h"

namespace example {

// An ActiveX control in a child window. The container is the platform's, from atl.dll.
class ControlPane {
public:
    // Throws when the control is not registered.
    explicit ControlPane(REFCLSID id);

    // Connect to the events first: the control asks for the main window while it is activated.
    void Embed(HWND parent, DWORD borderStyle = 0);

    IUnknown* Control() const { return control_.Get(); }
    HWND Window() const { return window_; }
    void Focus() const;

    // True when the control has taken the message as one of its keys.
    bool TranslateKey(MSG& message) const;

private:
    ComPtr<IUnknown> control_;
    ComPtr<IUnknown> container_;
    HWND window_ = nullptr;  // Goes with its parent, and closes the control then.
};

}  // namespace example
