#pragma once

#include <optional>
#include <string>

namespace kit {

// A named group of settings that outlive the process. Settings are a convenience: what cannot be read
// counts as absent and what cannot be written is dropped.
class SettingsSection {
public:
    virtual ~SettingsSection() = default;

    virtual std::optional<int> ReadInt(const wchar_t* key) const = 0;
    virtual std::optional<std::wstring> ReadText(const wchar_t* key) const = 0;
    virtual void WriteInt(const wchar_t* key, int value) = 0;
    virtual void WriteText(const wchar_t* key, const std::wstring& value) = 0;
};

}  // namespace kit
