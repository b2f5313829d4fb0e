/*
 * Turns modifier keys, navigation keys and typed characters into row moves and selection changes.
 * The free functions keep no state; TypeAhead remembers what was typed and when.
 */
#include "kit/ui/RowInput.h"

#include <algorithm>
#include <cstdlib>

namespace kit {
namespace {

constexpr DWORD kTypeAheadPauseMs = 1000;

}  // namespace

Selecting SelectingFor(bool multiple, bool shift, bool control, Selecting withControl) {
    if (!multiple) return Selecting::Only;
    if (shift) return control ? Selecting::AddRange : Selecting::Range;
    return control ? withControl : Selecting::Only;
}

std::optional<int> RowAfterKey(UINT key, int row, int count, int top, int perPage) {
    // Turning a page keeps one row in common, and a window of one row or none still moves by 1.
    const int step = std::max(1, perPage - 1);
    switch (key) {
        case VK_UP:
            return row - 1;
        case VK_DOWN:
            return row + 1;
        case VK_HOME:
            return 0;
        case VK_END:
            return count - 1;
        case VK_PRIOR:
            // With top 10 and 5 rows per page the step is 4: Page Up leads from 12 to 10, then
            // from 10 to 6. Page Down leads from 12 to 14, then to 18.
            return row > top && row <= top + step ? top : row - step;
        case VK_NEXT:
            return row >= top && row < top + step ? top + step : row + step;
        default:
            return std::nullopt;
    }
}

bool IsNear(POINT a, POINT b, int widthMetric, int heightMetric) {
    return std::abs(a.x - b.x) <= GetSystemMetrics(widthMetric) &&
           std::abs(a.y - b.y) <= GetSystemMetrics(heightMetric);
}

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
    const int length = static_cast<int>(prefix.size());
    return text.size() >= prefix.size() &&
           CompareStringOrdinal(text.data(), length, prefix.data(), length, TRUE) == CSTR_EQUAL;
}

std::optional<TypeAhead::Search> TypeAhead::Type(wchar_t character) {
    if (character < L' ') return std::nullopt;
    const auto time = static_cast<DWORD>(GetMessageTime());
    // Unsigned subtraction gives the right interval even when the tick count has wrapped around.
    if (time - typedTime_ > kTypeAheadPauseMs) typed_.clear();
    typedTime_ = time;
    typed_ += character;
    // "a" and "aa" both search for "a" after the current row; "ab" searches for "ab" from the
    // current row on, which may therefore stay.
    const bool stepping = typed_.find_first_not_of(character) == std::wstring::npos;
    return stepping ? Search{{character}, true} : Search{typed_, false};
}

}  // namespace kit
