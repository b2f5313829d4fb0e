#pragma once

#include <windows.h>

namespace kit {

// Lets the Tab key walk through the visible tab stops inside `root`. False for any other message and at
// either end, where the container moves on.
//
// A control uses this in place of WS_EX_CONTROLPARENT. It cannot know whether all windows around it have that
// style, and if one has not, a dialog on Windows searches for the focused window for ever.
bool WalkTabStops(HWND root, const MSG& message);

}  // namespace kit
