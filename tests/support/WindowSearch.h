#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gorq::test {

std::wstring ClassName(HWND window);
bool IsDialog(HWND window);

// The visible top-level windows of this thread that have that class, topmost first.
std::vector<HWND> VisiblePopups(const std::wstring& className);
// The visible descendants of a window that have that class, in tab order.
std::vector<HWND> VisibleDescendants(HWND parent, const std::wstring& className);

inline constexpr const wchar_t* kDialogClass = L"#32770";
inline constexpr const wchar_t* kMenuClass = L"#32768";

}  // namespace gorq::test
