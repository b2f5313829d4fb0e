#pragma once

#include <windows.h>

#include <string>

namespace kit {

// The path from the root; empty when the text is no path. Not std::filesystem::absolute: GCC's takes the
// server in front of a share for a folder on the current drive.
inline std::wstring FullPath(const wchar_t* path) {
    std::wstring full(GetFullPathNameW(path, 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

}  // namespace kit
