#pragma once

#include <string>

#include "kit/ui/SettingsSection.h"

namespace kit {

// One section of the user's settings in the registry: the key HKEY_CURRENT_USER\<root>\<section>, which
// the first write creates. Integers are DWORD values, texts are string values.
class Profile final : public SettingsSection {
public:
    Profile(const std::wstring& root, const std::wstring& section);

    std::optional<int> ReadInt(const wchar_t* key) const override;
    std::optional<std::wstring> ReadText(const wchar_t* key) const override;
    void WriteInt(const wchar_t* key, int value) override;
    void WriteText(const wchar_t* key, const std::wstring& value) override;

private:
    std::wstring path_;
};

}  // namespace kit
