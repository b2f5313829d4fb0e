#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// What the trees and the lists share in turning keys and clicks into a selection of rows.

// What a move to a row does to the selection.
enum class Selecting { Nothing, Only, Toggle, Range, AddRange };

// With Shift a move extends the range from the anchor; with Control it does `withControl`.
Selecting SelectingFor(bool multiple, bool shift, bool control, Selecting withControl);

// The row that Up, Down, Home, End, Page Up or Page Down lead to from `row`, in a list of `count` rows whose
// window shows `perPage` of them from `top`. The first press of a page key goes to the edge of the page, the
// next turns it. Nothing for another key; the row may lie outside the list.
std::optional<int> RowAfterKey(UINT key, int row, int count, int top, int perPage);

// Whether two points lie within the distance that the system metrics give, such as SM_CXDRAG and SM_CYDRAG.
bool IsNear(POINT a, POINT b, int widthMetric, int heightMetric);

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix);

// Typing the first letters of a row's text goes to the row. The same letter again and again steps through the
// rows that begin with it.
class TypeAhead {
public:
    struct Search {
        std::wstring prefix;
        bool afterCurrent = false;

        int FirstRow(int current) const { return afterCurrent ? current + 1 : (current < 0 ? 0 : current); }
    };

    // Nothing for a character that types nothing.
    std::optional<Search> Type(wchar_t character);
    void Clear() { typed_.clear(); }

private:
    std::wstring typed_;
    DWORD typedTime_ = 0;
};

}  // namespace kit
