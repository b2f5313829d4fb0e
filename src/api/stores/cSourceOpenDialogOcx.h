#pragma once

#include <optional>
#include <string>

#include "kit/ole/ControlHost.h"

namespace gorq {

// A store type's plug-in control, which edits a data-store parameter. Its methods are looked up by name; one
// that is missing or fails does nothing and gives nothing.
class cSourceOpenDialogOcx {
public:
    bool Host(HWND placeholder, const CLSID& controlClass) { return host_.Host(placeholder, controlClass); }

    void SetData(const std::wstring& data) const;
    std::wstring GetData() const;
    // The size that the control wants, in pixels.
    std::optional<SIZE> GetSize() const;

private:
    kit::ControlHost host_;
};

}  // namespace gorq
