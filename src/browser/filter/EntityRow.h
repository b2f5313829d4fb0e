#pragma once

#include <string>

namespace gorq {

// One entity as the dialogs list it.
struct EntityRow {
    std::wstring text;
    int image = 0;
    int indent = 0;
    bool listed = false;  // Its instances are those that the browser's lists show.
    bool inUse = false;   // It has criteria, or chosen attributes.
};

}  // namespace gorq
