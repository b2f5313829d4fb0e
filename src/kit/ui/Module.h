#pragma once

#include <windows.h>

#include <string>

namespace kit {

// The DLL or program that this code is linked into; it holds the resources.
HINSTANCE ModuleHandle();

// A text of the module's string table; empty when there is none with that id.
std::wstring LoadText(UINT id);

}  // namespace kit
