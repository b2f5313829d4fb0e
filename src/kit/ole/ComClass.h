#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/ole/ComObject.h"

namespace kit {

// The miscellaneous status of every control of the kit.
inline constexpr DWORD kControlMiscStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE |
                                            OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE |
                                            OLEMISC_RECOMPOSEONRESIZE;

// The verb under which a control lists its property pages.
inline constexpr LONG kPropertiesVerb = 1;

struct ControlTraits {
    IID events = {};             // The dispatch interface of its events.
    std::vector<CLSID> pages{};  // Its property pages.
    UINT toolboxBitmap = 0;      // A resource of the module; 0 for none.
};

// What COM, the registry and containers are told about a creatable class. A class offers it as a
// function-local static: `static const kit::ComClass& Class();`.
struct ComClass {
    CLSID id;
    std::wstring progId;
    std::wstring name;
    ComPtr<IUnknown> (*create)();
    std::optional<ControlTraits> control{};
};

// For ComClass::create.
template <class Object>
ComPtr<IUnknown> CreateInstanceOf() {
    return MakeCom<Object>()->Unknown();
}

}  // namespace kit
