#include "kit/ui/KeyState.h"

#include <windows.h>

namespace kit {

int GetKeyStateMask() {
    const auto bit = [](int key, KeyStateBit value) { return GetAsyncKeyState(key) < 0 ? int{value} : 0; };
    // The asynchronous state names the physical buttons, the mask the logical ones.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    return bit(VK_LBUTTON, swapped ? kRightButton : kLeftButton) |
           bit(VK_RBUTTON, swapped ? kLeftButton : kRightButton) | bit(VK_MBUTTON, kMiddleButton) |
           bit(VK_SHIFT, kShiftKey) | bit(VK_CONTROL, kControlKey) | bit(VK_MENU, kAltKey);
}

bool IsKeyDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

}  // namespace kit
