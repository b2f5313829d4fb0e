#pragma once

#include <windows.h>

#include <shlwapi.h>

#include <string>

#include "kit/ole/ComError.h"

namespace kit {

// A copy of the text in task memory, for the caller of a COM method to free.
inline LPOLESTR CopyToTaskMemory(const std::wstring& text) {
    LPOLESTR copy = nullptr;
    ThrowIfFailed(SHStrDupW(text.c_str(), &copy));
    return copy;
}

}  // namespace kit
