#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorq {

// Writes and reads times by a pattern such as "mm/dd/yyyy hh:nn:ss": runs of d, m, y, h, n and s are fields,
// everything else separates them.
class CDateTimeFormatter {
public:
    explicit CDateTimeFormatter(std::wstring_view pattern) { SetPattern(pattern); }

    // The formatter of the pattern that values are displayed in. It is made once.
    static const CDateTimeFormatter& ForDisplay();

    void SetPattern(std::wstring_view pattern);

    // A time on the first day of year 0 is a time of day and is written without its date.
    std::wstring Format(const std::tm& time) const;

    // Reads what Format wrote. Fields that the text lacks are those of 1 January of year 0, 00:00:00.
    std::tm ParseDateTimeByPattern(std::wstring_view text) const;

    // What ParseDateTimeByPattern gives for the text that Format writes, without writing it. Nothing where
    // that text might not read back field by field: a pattern whose fields are not parted by separators of
    // one character each, or a negative field.
    std::optional<std::tm> ReadBack(const std::tm& time) const;

private:
    // Whether each field of a written text reads back into its own field.
    bool ReadsBack() const;
    // The fields that Format shows, and those of the first second of year 0 for the others.
    std::tm Shown(const std::tm& time) const;

    std::vector<std::wstring> runs_;
    bool readsBack_ = false;
};

}  // namespace gorq
