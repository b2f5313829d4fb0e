#include "standins/common/Utf8.h"

#include <windows.h>

namespace standins {

std::wstring FromUtf8(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string ToUtf8(std::wstring_view text) {
    constexpr int kMostBytesPerUnit = 3;
    const int size = static_cast<int>(text.size());
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), size * kMostBytesPerUnit,
                                     nullptr, nullptr));
    return bytes;
}

}  // namespace standins
