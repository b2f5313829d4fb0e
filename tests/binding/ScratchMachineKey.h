#pragma once

#include <windows.h>

#include <string>

namespace gorq::test {

// Puts an empty key in the place of HKEY_LOCAL_MACHINE, for this process and this scope.
class ScratchMachineKey {
public:
    ScratchMachineKey() {
        RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key_, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, key_);
    }
    ~ScratchMachineKey() {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(key_);
        RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    }
    ScratchMachineKey(const ScratchMachineKey&) = delete;
    ScratchMachineKey& operator=(const ScratchMachineKey&) = delete;

    void SetBinDir(const std::wstring& folder) { Set(L"Software\\Halvorn\\Common\\ORQ", L"binDir", folder); }
    void SetIcuDir(const std::wstring& folder) {
        Set(L"Software\\Halvorn\\Common\\VEK Shared", L"icuDir", folder);
    }

private:
    void Set(const wchar_t* path, const wchar_t* name, const std::wstring& text) {
        HKEY key = nullptr;
        RegCreateKeyExW(key_, path, 0, nullptr, REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }

    std::wstring path_ = L"Software\\gorq-machine-" + std::to_wstring(GetCurrentProcessId());
    HKEY key_ = nullptr;
};

}  // namespace gorq::test
