#pragma once

#include <windows.h>

#include <commctrl.h>

namespace gorq {

// The browser's image lists, which must outlast the dialog that shows them.
struct DialogImages {
    HIMAGELIST nodes = nullptr;
    HIMAGELIST states = nullptr;
};

}  // namespace gorq
