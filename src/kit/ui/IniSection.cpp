#include "kit/ui/IniSection.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "kit/ui/FullPath.h"
#include "kit/ui/Handles.h"

namespace kit {
namespace {

constexpr size_t kFirstBufferSize = 255;

// The platform writes UTF-16 only into a file that begins with a byte-order mark.
void MarkAsUnicodeIfEmpty(const std::wstring& path) {
    const UniqueHandle file = AdoptFile(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.get(), &size) && size.QuadPart == 0) {
        constexpr wchar_t kByteOrderMark = 0xFEFF;
        DWORD written = 0;
        WriteFile(file.get(), &kByteOrderMark, sizeof kByteOrderMark, &written, nullptr);
    }
}

// Reading strips white space and then one pair of quotes from the ends of a value.
bool IsStrippedAtEnds(wchar_t c) {
    return c <= L' ' || c == L'"' || c == L'\'';
}

std::wstring AsIniValue(std::wstring text) {
    std::ranges::replace_if(
        text, [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
    if (!text.empty() && (IsStrippedAtEnds(text.front()) || IsStrippedAtEnds(text.back()))) {
        return L'"' + text + L'"';
    }
    return text;
}

}  // namespace

// The platform would look for a bare name in the Windows directory.
IniSection::IniSection(const std::wstring& file, std::wstring section)
    : file_(FullPath(file.c_str())), section_(std::move(section)) {}

std::optional<int> IniSection::ReadInt(const wchar_t* key) const {
    const auto text = ReadText(key);
    if (!text) return std::nullopt;
    return std::wcstol(text->c_str(), nullptr, 10);
}

std::optional<std::wstring> IniSection::ReadText(const wchar_t* key) const {
    for (size_t size = kFirstBufferSize;; size *= 2) {
        std::wstring text(size, L'\0');
        const DWORD length = GetPrivateProfileStringW(section_.c_str(), key, L"", text.data(),
                                                      static_cast<DWORD>(size), file_.c_str());
        if (length == 0) return std::nullopt;
        if (length < size - 1) {
            text.resize(length);
            return text;
        }
    }
}

void IniSection::WriteInt(const wchar_t* key, int value) {
    WriteText(key, std::to_wstring(value));
}

void IniSection::WriteText(const wchar_t* key, const std::wstring& value) {
    MarkAsUnicodeIfEmpty(file_);
    WritePrivateProfileStringW(section_.c_str(), key, AsIniValue(value).c_str(), file_.c_str());
}

}  // namespace kit
