#include "binding/BinDir.h"

#include <windows.h>

#include <array>

namespace gorq {

hv::vek::String GetBinDir() {
    // A longer value counts as none.
    constexpr DWORD kMaxBytes = 2000;
    std::array<wchar_t, kMaxBytes / sizeof(wchar_t) + 1> buffer{};
    DWORD bytes = kMaxBytes;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Halvorn\\Common\\ORQ", L"binDir",
                     RRF_RT_ANY | RRF_NOEXPAND, nullptr, buffer.data(), &bytes) != ERROR_SUCCESS) {
        return {};
    }
    hv::vek::String folder(buffer.data());
    if (!folder.IsEmpty() && !folder.View().ends_with(L'\\')) folder += L"\\";
    return folder;
}

}  // namespace gorq
