#pragma once

namespace kit {

// The bits of a key state mask; they are those of OLE drag and drop.
enum KeyStateBit : int {
    kLeftButton = 1,
    kRightButton = 2,
    kShiftKey = 4,
    kControlKey = 8,
    kMiddleButton = 16,
    kAltKey = 32,
};

// The mouse buttons and modifier keys that are down at this moment.
int GetKeyStateMask();

// Whether a virtual key was down when the message being handled was sent.
bool IsKeyDown(int virtualKey);

}  // namespace kit
