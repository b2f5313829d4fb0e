#pragma once

#include <windows.h>

#include "kit/ui/SettingsSection.h"

namespace kit {

// A dialog's position and outer size on the screen, as it is kept between runs.
struct Placement {
    int x = 0;
    int y = 0;
    int width = -1;  // Negative: no size is stored.
    int height = -1;

    // A coordinate that is not stored reads as `noPosition`.
    static Placement Read(const SettingsSection& section, int noPosition);
    static void Write(SettingsSection& section, const RECT& window);

    // The rectangle for a window that is at `present` now; it keeps its size when none is stored.
    RECT RectFor(const RECT& present) const;
};

}  // namespace kit
