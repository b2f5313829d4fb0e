#include "data/access/CDateTimeFormatter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/access/ResourceIds.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr int kBaseYear = 1900;

struct Field {
    wchar_t letter;
    int std::tm::*member;
    int offset;  // What is written less what is stored.
    bool ofDate;
};

constexpr Field kFields[] = {
    {L'd', &std::tm::tm_mday, 0, true},         {L'm', &std::tm::tm_mon, 1, true},
    {L'y', &std::tm::tm_year, kBaseYear, true}, {L'h', &std::tm::tm_hour, 0, false},
    {L'n', &std::tm::tm_min, 0, false},         {L's', &std::tm::tm_sec, 0, false},
};

const Field* FieldOf(const std::wstring& run) {
    for (const Field& field : kFields) {
        if (field.letter == run.front()) return &field;
    }
    return nullptr;
}

// What a text sets no field of.
std::tm FirstSecondOfYearZero() {
    std::tm time = {};
    time.tm_mday = 1;
    time.tm_year = -kBaseYear;
    return time;
}

bool IsTimeOfDay(const std::tm& time) {
    return time.tm_year == -kBaseYear && time.tm_mon == 0 && (time.tm_mday == 0 || time.tm_mday == 1);
}

// Right-aligned and filled with zeros; a longer number is written whole.
void AppendNumber(std::wstring& text, int number, std::size_t width) {
    // The narrow conversion does not go through the C library's formatted output, which is far slower.
    const std::string digits = std::to_string(number);
    if (digits.size() < width) text.append(width - digits.size(), L'0');
    for (const char digit : digits) text += static_cast<wchar_t>(digit);
}

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

int ReadDigits(std::wstring_view digits) {
    std::int64_t number = 0;
    for (const wchar_t digit : digits) number = std::min<std::int64_t>(number * 10 + (digit - L'0'), INT_MAX);
    return static_cast<int>(number);
}

// Cuts a text into numbers and separators. A separator of the pattern lands at the position of its run, and
// the number before it just in front, so that a time without a date still meets the right fields.
std::vector<std::wstring_view> AlignTokens(std::wstring_view text, const std::vector<std::wstring>& runs) {
    std::vector<std::wstring_view> tokens;
    tokens.reserve(runs.size());
    auto nextRun = runs.begin();
    std::size_t numberStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDigit(text[i])) continue;
        const std::wstring_view separator = text.substr(i, 1);
        nextRun = std::find(nextRun, runs.end(), separator);
        if (nextRun != runs.end()) {
            if (nextRun != runs.begin()) tokens.resize(static_cast<std::size_t>(nextRun - runs.begin()) - 1);
            ++nextRun;
        }
        if (i > numberStart) tokens.push_back(text.substr(numberStart, i - numberStart));
        tokens.push_back(separator);
        numberStart = i + 1;
    }
    if (numberStart < text.size()) tokens.push_back(text.substr(numberStart));
    return tokens;
}

}  // namespace

const CDateTimeFormatter& CDateTimeFormatter::ForDisplay() {
    static const CDateTimeFormatter formatter(kit::LoadText(IDS_DATE_DISPLAY_PATTERN));
    return formatter;
}

void CDateTimeFormatter::SetPattern(std::wstring_view pattern) {
    runs_.clear();
    for (const wchar_t character : pattern) {
        if (runs_.empty() || runs_.back().front() != character) runs_.emplace_back();
        runs_.back() += character;
    }
    readsBack_ = ReadsBack();
}

std::wstring CDateTimeFormatter::Format(const std::tm& time) const {
    const bool withDate = !IsTimeOfDay(time);
    std::wstring text;
    text.reserve(2 * runs_.size());
    std::wstring separator;
    for (const std::wstring& run : runs_) {
        const Field* field = FieldOf(run);
        if (!field) {
            separator += run;
            continue;
        }
        if (withDate || !field->ofDate) {
            if (!text.empty()) text += separator;
            AppendNumber(text, time.*field->member + field->offset, run.size());
        }
        separator.clear();
    }
    return text;
}

bool CDateTimeFormatter::ReadsBack() const {
    // Then where each number lands depends on the separators that the text shows alone, which are the same
    // for every time with a date and for every time of day: one probe of each tells.
    if (runs_.empty() || !FieldOf(runs_.back())) return false;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const bool isField = FieldOf(runs_[i]) != nullptr;
        if (isField != (i % 2 == 0)) return false;
        if (!isField && (runs_[i].size() != 1 || IsDigit(runs_[i].front()))) return false;
    }
    const auto readsBack = [this](const std::tm& probe) {
        const std::tm read = ParseDateTimeByPattern(Format(probe));
        const std::tm shown = Shown(probe);
        return std::all_of(std::begin(kFields), std::end(kFields),
                           [&](const Field& field) { return read.*field.member == shown.*field.member; });
    };
    constexpr std::tm kWithDate = {
        .tm_sec = 1, .tm_min = 2, .tm_hour = 3, .tm_mday = 4, .tm_mon = 5, .tm_year = 6};
    std::tm timeOfDay = FirstSecondOfYearZero();
    timeOfDay.tm_sec = 1;
    timeOfDay.tm_min = 2;
    timeOfDay.tm_hour = 3;
    return readsBack(kWithDate) && readsBack(timeOfDay);
}

std::tm CDateTimeFormatter::Shown(const std::tm& time) const {
    const bool withDate = !IsTimeOfDay(time);
    std::tm shown = FirstSecondOfYearZero();
    for (const std::wstring& run : runs_) {
        const Field* field = FieldOf(run);
        if (field && (withDate || !field->ofDate)) shown.*field->member = time.*field->member;
    }
    return shown;
}

std::optional<std::tm> CDateTimeFormatter::ReadBack(const std::tm& time) const {
    if (!readsBack_) return std::nullopt;
    // A minus sign would part a number from its field.
    const bool negative = std::any_of(std::begin(kFields), std::end(kFields), [&](const Field& field) {
        return time.*field.member + field.offset < 0;
    });
    return negative ? std::nullopt : std::optional(Shown(time));
}

std::tm CDateTimeFormatter::ParseDateTimeByPattern(std::wstring_view text) const {
    std::tm time = FirstSecondOfYearZero();
    const std::vector<std::wstring_view> tokens = AlignTokens(text, runs_);
    for (std::size_t i = 0; i < std::min(tokens.size(), runs_.size()); ++i) {
        const Field* field = FieldOf(runs_[i]);
        if (field && !tokens[i].empty() && IsDigit(tokens[i].front())) {
            time.*field->member = ReadDigits(tokens[i]) - field->offset;
        }
    }
    return time;
}

}  // namespace gorq
