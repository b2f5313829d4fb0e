/*
 * Drives the browser with synthetic key presses until something is marked and selected, then takes
 * the picture. Keys go to whichever window has the keyboard, so TakeTour secures the foreground
 * before MarkSome and SelectSome run. After each key press the queue is emptied, so that the
 * counts they test are up to date.
 */
#include "Tour.h"

#include <initializer_list>

#include "MainWindow.h"
#include "Picture.h"

namespace example {
namespace {

constexpr int kMostSteps = 20;

void HandleMessages(const MainWindow& window) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) window.Dispatch(message);
}

void SendKey(WORD key, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // Home and the arrows are extended keys; without the flag they would stand for the numeric
    // keypad.
    input.ki.dwFlags = flags | (key == VK_SHIFT || key == VK_SPACE ? 0 : KEYEVENTF_EXTENDEDKEY);
    SendInput(1, &input, sizeof input);
}

void Press(const MainWindow& window, std::initializer_list<WORD> keys) {
    for (const WORD key : keys) {
        SendKey(key, 0);
        SendKey(key, KEYEVENTF_KEYUP);
        HandleMessages(window);
    }
}

// Goes down the first branch until an instance can be marked, and leaves some of its neighbours marked.
void MarkSome(const MainWindow& window) {
    Press(window, {VK_HOME});
    // Stops at the first mark or after 20 rounds, so a store with nothing to mark cannot hold the
    // tour forever.
    for (int step = 0; step < kMostSteps && window.CountMarked() == 0; ++step) {
        Press(window, {VK_RIGHT, VK_DOWN, VK_SPACE});
    }
    Press(window, {VK_RIGHT, VK_DOWN, VK_DOWN, VK_SPACE});
}

// Goes back up to an instance that can be selected, and extends the selection from there.
void SelectSome(const MainWindow& window) {
    constexpr long kEnough = 4;
    for (int step = 0; step < kMostSteps && window.CountSelected() == 0; ++step) Press(window, {VK_UP});
    // Shift stays down across the following presses, which makes each Down extend the selection,
    // and must be released afterwards.
    SendKey(VK_SHIFT, 0);
    for (int step = 0; step < kMostSteps && window.CountSelected() < kEnough; ++step)
        Press(window, {VK_DOWN});
    SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
}

}  // namespace

void TakeTour(const MainWindow& window, const std::wstring& pictureFile) {
    SetWindowPos(window.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    SetForegroundWindow(window.Window());
    HandleMessages(window);
    // Windows may refuse the foreground, and the keys would then land in another program.
    if (GetForegroundWindow() != window.Window())
        throw std::runtime_error("Another window has the keyboard.");

    MarkSome(window);
    SelectSome(window);
    if (window.CountSelected() + window.CountMarked() == 0) {
        throw std::runtime_error("The browser shows nothing to select or mark.");
    }

    // Paints what is still pending, since the picture is copied from the screen.
    RedrawWindow(window.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HandleMessages(window);
    SavePicture(window.Window(), pictureFile);
}

}  // namespace example
