#pragma once

#include <string>

#include "kit/ui/Profile.h"

namespace gorq {

// The key under HKEY_CURRENT_USER that holds the module's settings, one subkey for each section.
inline constexpr wchar_t kAppProfileKey[] = L"Software\\Halvorn\\Common\\ORQ\\gorq";

inline kit::Profile AppProfile(const std::wstring& section) {
    return {kAppProfileKey, section};
}

}  // namespace gorq
