#include "standins/common/Names.h"

#include <windows.h>

namespace standins {

void FoldCase(std::wstring& text) {
    constexpr wchar_t kLastAscii = 0x7F;
    bool ascii = true;
    for (wchar_t& unit : text) {
        if (unit >= L'A' && unit <= L'Z') unit += L'a' - L'A';
        ascii = ascii && unit <= kLastAscii;
    }
    if (ascii) return;
    // By way of the capitals, since some letters have two small forms.
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
}

std::wstring Folded(std::wstring_view text) {
    std::wstring folded(text);
    FoldCase(folded);
    return folded;
}

}  // namespace standins
