#pragma once

#include <string>

#include "kit/ole/ControlHost.h"

namespace gorq {

// The product's data-store tree control, which lists the defined stores and the store types.
class CDatabaseTree {
public:
    static constexpr DISPID kStoreChosen = 1;  // (name)
    static constexpr DISPID kTypeChosen = 4;   // (type, name)

    struct Selection {
        std::wstring name;
        std::wstring storeType;
    };

    bool Host(HWND placeholder, const kit::EventHandler& onEvent);

    // Throws kit::ComError when the control does not answer.
    Selection GetSelection() const;

private:
    kit::ControlHost host_;
};

}  // namespace gorq
