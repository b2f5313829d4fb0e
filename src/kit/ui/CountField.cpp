#include "kit/ui/CountField.h"

#include <commctrl.h>

#include <cwchar>
#include <limits>

namespace kit {

std::optional<int> ParseCount(const std::wstring& text) {
    wchar_t* end = nullptr;
    const long long number = std::wcstoll(text.c_str(), &end, 10);
    const bool isWhole =
        text.find_first_not_of(L" \t", static_cast<size_t>(end - text.c_str())) == std::wstring::npos;
    if (!isWhole || number < 1 || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

void SetCountRange(HWND spin) {
    SendMessageW(spin, UDM_SETRANGE32, 1, UD_MAXVAL);
}

}  // namespace kit
