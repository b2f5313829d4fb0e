#include "support/Input.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "kit/ui/Geometry.h"
#include "kit/ui/Handles.h"

namespace gorq::test {
namespace {

void Queue(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyEvent(WORD key, DWORD flags) {
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE ||
                          key == VK_APPS || key == VK_DIVIDE;
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

std::vector<WORD> heldKeys;

// When the pointer or the focus enters a window, the display reports the keys that are physically down, and
// Wine takes back the ones that we hold. This waits for such reports and presses the keys again.
void PressHeldKeys() {
    if (heldKeys.empty()) return;
    constexpr int kRoundTrips = 3;
    const kit::ClientDc screen(nullptr);
    for (int trip = 0; trip < kRoundTrips; ++trip) GetPixel(screen.Get(), 0, 0);
    for (const WORD key : heldKeys) {
        if (GetAsyncKeyState(key) >= 0) Queue({KeyEvent(key, 0)});
    }
}

void PlaceMouse(POINT point) {
    POINT cursor = {};
    if (GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y) return;
    SetCursorPos(point.x, point.y);
    PressHeldKeys();
}

// Double clicks are recognised by the events' time stamps. Giving each gesture one stamp, well after the
// last, makes that independent of how fast the machine is.
DWORD NextGestureTime() {
    static DWORD last = 0;
    last = std::max(GetTickCount(), last + 2 * GetDoubleClickTime());
    return last;
}

// The middle of a pixel, on the scale of 65536 that absolute positions use.
LONG Normalized(LONG pixel, int metric) {
    return MulDiv(2 * pixel + 1, 65536, 2 * GetSystemMetrics(metric));
}

// Every event carries its position, so that a late report from the display cannot misplace it.
void QueueMouse(POINT point, std::initializer_list<DWORD> actions, DWORD data = 0) {
    PlaceMouse(point);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = Normalized(point.x, SM_CXSCREEN);
    input.mi.dy = Normalized(point.y, SM_CYSCREEN);
    input.mi.mouseData = data;
    input.mi.time = NextGestureTime();
    std::vector<INPUT> inputs;
    for (const DWORD action : actions) {
        input.mi.dwFlags = action | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs.push_back(input);
    }
    Queue(inputs);
}

INPUT CharacterEvent(wchar_t character, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = flags | KEYEVENTF_UNICODE;
    return input;
}

// Holds keys down for one scope. What was queued meanwhile is handled before they are let go.
class HeldKeys {
public:
    explicit HeldKeys(Modifiers keys) : keys_(keys) {
        PumpMessages();
        heldKeys = keys_;
        PressHeldKeys();
    }
    ~HeldKeys() {
        PumpMessages();
        heldKeys.clear();
        for (const WORD key : keys_) Queue({KeyEvent(key, KEYEVENTF_KEYUP)});
        PumpMessages();
    }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    std::vector<WORD> keys_;
};

// Press and release are queued together: a control may wait for the release in a loop of its own.
void Gesture(POINT point, std::initializer_list<DWORD> actions, Modifiers modifiers = {}, DWORD data = 0) {
    PlaceMouse(point);
    const HeldKeys held(modifiers);
    QueueMouse(point, actions, data);
}

// Presses on `from`, moves to `to` and releases there once `hold` is true.
void DragThrough(POINT from, POINT to, Modifiers modifiers, const std::function<bool()>& hold) {
    PlaceMouse(from);
    const HeldKeys held(modifiers);
    const auto step = [](POINT point, DWORD action) {
        return [=] {
            QueueMouse(point, {action});
            return true;
        };
    };
    const POINT halfway = {(from.x + to.x) / 2, (from.y + to.y) / 2};
    const Script script(
        {step(to, MOUSEEVENTF_MOVE), step(to, MOUSEEVENTF_MOVE), hold, step(to, MOUSEEVENTF_LEFTUP)});
    // The first move comes with the press, as a loop that waits for it may not serve timers.
    QueueMouse(from, {MOUSEEVENTF_LEFTDOWN});
    QueueMouse(halfway, {MOUSEEVENTF_MOVE});
    if (!PumpUntil([&] { return script.IsDone(); })) throw std::runtime_error("the drag did not end");
    script.ThrowFailure();
}

}  // namespace

POINT ScreenPoint(HWND window, POINT client) {
    return kit::MapPoint(window, nullptr, client);
}

POINT CenterOf(HWND window) {
    RECT rect = {};
    if (!GetWindowRect(window, &rect)) throw std::invalid_argument("there is no such window");
    return kit::Center(rect);
}

POINT CenterOf(HWND window, const RECT& client) {
    return ScreenPoint(window, kit::Center(client));
}

void MoveMouse(POINT point) {
    Gesture(point, {MOUSEEVENTF_MOVE});
}

void QueueClick(POINT point) {
    QueueMouse(point, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void Click(POINT point, Modifiers modifiers) {
    Gesture(point, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}, modifiers);
}

void Click(HWND window) {
    Click(CenterOf(window));
}

void DoubleClick(POINT point) {
    Gesture(point, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void RightClick(POINT point, Modifiers modifiers) {
    Gesture(point, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP}, modifiers);
}

void TurnWheel(POINT point, int notches) {
    Gesture(point, {MOUSEEVENTF_WHEEL}, {}, static_cast<DWORD>(notches) * WHEEL_DELTA);
}

void Drag(POINT from, POINT to, Modifiers modifiers, const std::function<void()>& beforeRelease) {
    DragThrough(from, to, modifiers, [&] {
        if (beforeRelease) beforeRelease();
        return true;
    });
}

void DragAndHold(POINT from, POINT to, const std::function<bool()>& release) {
    DragThrough(from, to, {}, release);
}

void QueueKey(WORD key) {
    Queue({KeyEvent(key, 0), KeyEvent(key, KEYEVENTF_KEYUP)});
}

void PressKey(WORD key, Modifiers modifiers) {
    const HeldKeys held(modifiers);
    QueueKey(key);
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text) {
        Queue({CharacterEvent(character, 0), CharacterEvent(character, KEYEVENTF_KEYUP)});
    }
    PumpMessages();
}

}  // namespace gorq::test
