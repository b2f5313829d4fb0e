#pragma once

#include <string>

#include "kit/ui/SettingsSection.h"

namespace kit {

// One section of an ini file. A file that is created here is UTF-16, so that any text survives in it; an
// existing file keeps its encoding. A value is one line: line breaks in it are written as blanks.
class IniSection final : public SettingsSection {
public:
    // A relative name is resolved now, against the current directory.
    IniSection(const std::wstring& file, std::wstring section);

    std::optional<int> ReadInt(const wchar_t* key) const override;
    // An empty value counts as absent.
    std::optional<std::wstring> ReadText(const wchar_t* key) const override;
    void WriteInt(const wchar_t* key, int value) override;
    void WriteText(const wchar_t* key, const std::wstring& value) override;

private:
    std::wstring file_;
    std::wstring section_;
};

}  // namespace kit
