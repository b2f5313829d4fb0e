#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "support/MessagePump.h"

// Real mouse and keyboard input. Points are screen coordinates. Each function returns when its input has
// been handled, so one that opens a menu or a modal dialog belongs inside a function of support/Modal.h.
namespace gorq::test {

// Virtual keys held during an action, such as {VK_CONTROL, VK_SHIFT}.
using Modifiers = std::initializer_list<WORD>;

POINT ScreenPoint(HWND window, POINT client);
POINT CenterOf(HWND window);
POINT CenterOf(HWND window, const RECT& client);

void MoveMouse(POINT point);
// Two clicks never add up to a double click, however quickly they follow each other.
void Click(POINT point, Modifiers modifiers = {});
void Click(HWND window);
void DoubleClick(POINT point);
void RightClick(POINT point, Modifiers modifiers = {});
// Positive notches turn the wheel away from the user, which scrolls up.
void TurnWheel(POINT point, int notches);
// Drags with the left button, also through a modal drag loop. `beforeRelease` runs while the mouse rests
// on `to`; it must not handle messages, but it may queue input.
void Drag(POINT from, POINT to, Modifiers modifiers = {}, const std::function<void()>& beforeRelease = {});
// Drags with the left button and holds it on `to`, while messages are handled, until `release` is true.
void DragAndHold(POINT from, POINT to, const std::function<bool()>& release);

void PressKey(WORD key, Modifiers modifiers = {});
void TypeText(std::wstring_view text);

// These only queue their input. They are for a Script's steps, whose modal loop must get to see it.
void QueueClick(POINT point);
void QueueKey(WORD key);

}  // namespace gorq::test
