// The one store type whose parameter a plug-in control edits, and that control's identity.
#pragma once

#include <guiddef.h>

namespace standins {

inline constexpr wchar_t kPluginStoreType[] = L"AOP";
inline constexpr wchar_t kPluginControlProgId[] = L"Standins.PluginSource.1";

// {5B0C7E52-3A1D-4C68-9F47-D2E86A41B903}
inline constexpr GUID kPluginControlClass = {
    0x5b0c7e52, 0x3a1d, 0x4c68, {0x9f, 0x47, 0xd2, 0xe8, 0x6a, 0x41, 0xb9, 0x03}};

}  // namespace standins
