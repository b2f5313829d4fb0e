#pragma once

#include <windows.h>

#include <string>

namespace gorq {

// Opens a ".hlp" file in WinHelp and any other in HTML Help. False only for an empty name.
bool ShowHelpImpl(HWND window, const std::wstring& file, unsigned long context);

// What HTML Help is to display: "file::topic" is taken from the installation folder when the file is not
// there.
std::wstring LocateHelpTopic(const std::wstring& topic);

}  // namespace gorq
