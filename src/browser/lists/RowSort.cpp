#include "browser/lists/RowSort.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>

#include "data/access/CDateTimeFormatter.h"
#include "data/access/ValueText.h"
#include "hv/vek/Timestamp.h"

namespace gorq {
namespace {

enum class Presence { Empty, NoValue, Value };

// A long double holds every 64-bit integer and every double, which a double does not. A key has a number, a
// time or a text, and the others at their default.
struct SortKey {
    Presence presence = Presence::Value;
    long double number = 0;
    hv::vek::Timestamp time;
    std::wstring_view text;

    bool operator==(const SortKey&) const = default;
    bool operator<(const SortKey& other) const {
        if (presence != other.presence) return presence < other.presence;
        if (number != other.number) return number < other.number;
        return time != other.time ? time < other.time : text < other.text;
    }
};

// Neighbouring rows that no column has told apart so far.
using Tie = std::span<RowKey>;

bool IsAscii(wchar_t c) {
    return c <= 0x7F;
}

void Trim(std::wstring& text) {
    const auto isSpace = [](wchar_t c) { return std::iswspace(c) != 0; };
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
}

hv::vek::Timestamp ReadTime(const std::wstring& text) {
    return hv::vek::Timestamp(CDateTimeFormatter::ForDisplay().ParseDateTimeByPattern(text));
}

// Not-a-number has no place in any order, so it counts as 0.
template <class Number>
long double Ordered(Number number) {
    return std::isnan(number) ? 0 : static_cast<long double>(number);
}

// The number that the text begins with, or 0.
template <class Number>
long double ReadNumber(std::wstring_view text) {
    if (text.starts_with(L'+')) text.remove_prefix(1);
    const std::string digits(text.begin(), std::find_if_not(text.begin(), text.end(), IsAscii));
    Number number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return Ordered(number);
}

// Asking the platform takes longer than the sort, so it gets only the texts that need it.
void FoldCase(std::wstring& text) {
    for (wchar_t& c : text) {
        if (c >= L'A' && c <= L'Z') c += L'a' - L'A';
    }
    if (!std::all_of(text.begin(), text.end(), IsAscii))
        CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
}

// The key may refer to the text, which is changed for it.
SortKey MakeKey(SortCell& cell, ValueType type) {
    if (const auto* value = std::get_if<std::int64_t>(&cell)) return {.number = Ordered(*value)};
    if (const auto* value = std::get_if<double>(&cell)) return {.number = Ordered(*value)};
    if (const auto* value = std::get_if<hv::vek::Timestamp>(&cell)) return {.time = *value};
    std::wstring& text = std::get<std::wstring>(cell);
    Trim(text);
    if (text.empty()) return {.presence = Presence::Empty};
    if (text == kNoValue) return {.presence = Presence::NoValue};
    if (type == ValueType::Time) return {.time = ReadTime(text)};
    if (IsInteger(type)) return {.number = ReadNumber<std::int64_t>(text)};
    if (type != ValueType::String && type != ValueType::Reference)
        return {.number = ReadNumber<double>(text)};
    FoldCase(text);
    return {.text = text};
}

// Orders the rows of a tie by their cells and adds the ties that remain.
void Break(Tie tie, std::span<SortCell> cells, ValueType type, bool descending, std::vector<Tie>& remaining) {
    struct Entry {
        SortKey key;
        RowKey row;
    };
    std::vector<Entry> entries;
    entries.reserve(tie.size());
    for (size_t i = 0; i < tie.size(); ++i) entries.push_back({MakeKey(cells[i], type), tie[i]});
    std::stable_sort(entries.begin(), entries.end(), [descending](const Entry& a, const Entry& b) {
        return descending ? b.key < a.key : a.key < b.key;
    });
    for (size_t first = 0, end = 0; first < tie.size(); first = end) {
        for (; end < tie.size() && entries[end].key == entries[first].key; ++end) tie[end] = entries[end].row;
        if (end - first > 1) remaining.push_back(tie.subspan(first, end - first));
    }
}

}  // namespace

void SortRows(std::span<RowKey> rows, const ColumnSet& columns, int column, bool descending,
              const CellSource& cells) {
    const std::vector<int> order = DisplayOrder(columns);
    std::vector<Tie> ties = {rows};
    for (auto next = std::find(order.begin(), order.end(), column); next != order.end() && !ties.empty();
         ++next) {
        const ValueType type = columns[*next].type;
        if (type == ValueType::None || type == ValueType::Blob) continue;

        std::vector<RowKey> tied;
        for (const Tie tie : ties) tied.insert(tied.end(), tie.begin(), tie.end());
        std::vector<SortCell> read = cells(*next, tied);

        std::vector<Tie> remaining;
        std::span<SortCell> unused = read;
        for (const Tie tie : ties) {
            Break(tie, unused.first(tie.size()), type, descending, remaining);
            unused = unused.subspan(tie.size());
        }
        ties = std::move(remaining);
    }
}

}  // namespace gorq
