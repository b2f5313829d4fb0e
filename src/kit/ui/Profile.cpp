/*
 * Reads and writes single values below one registry path, which each call passes anew, so no key
 * handle is held between calls. A failed read becomes an empty optional, and the result of a write
 * is ignored.
 */
#include "kit/ui/Profile.h"

#include <windows.h>

#include <cwchar>

namespace kit {

Profile::Profile(const std::wstring& root, const std::wstring& section) : path_(root + L'\\' + section) {}

std::optional<int> Profile::ReadInt(const wchar_t* key) const {
    int value = 0;
    DWORD bytes = sizeof value;
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, path_.c_str(), key, RRF_RT_REG_DWORD, nullptr, &value, &bytes);
    // A value of another type ends here too, because the RRF_RT_ flag admits only DWORDs.
    if (status != ERROR_SUCCESS) return std::nullopt;
    return value;
}

std::optional<std::wstring> Profile::ReadText(const wchar_t* key) const {
    std::wstring text;
    DWORD bytes = MAX_PATH * sizeof(wchar_t);
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        // The first pass has room for 261 characters. For a longer text the call sets `bytes` to
        // the size it needs, and the next pass allocates that.
        text.resize(bytes / sizeof(wchar_t) + 1);
        bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        status =
            RegGetValueW(HKEY_CURRENT_USER, path_.c_str(), key, RRF_RT_REG_SZ, nullptr, text.data(), &bytes);
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    // The buffer is larger than the text, so cut it at the terminator.
    text.resize(std::wcslen(text.c_str()));
    return text;
}

void Profile::WriteInt(const wchar_t* key, int value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, path_.c_str(), key, REG_DWORD, &value, sizeof value);
}

void Profile::WriteText(const wchar_t* key, const std::wstring& value) {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    RegSetKeyValueW(HKEY_CURRENT_USER, path_.c_str(), key, REG_SZ, value.c_str(), bytes);
}

}  // namespace kit
