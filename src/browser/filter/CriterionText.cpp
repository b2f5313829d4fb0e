/*
 * Translates criteria between the values that the cache works with and the texts in the dialogs'
 * cells. Operators go through one table in both directions, and operands are written and read
 * according to the attribute's type. Dates follow a pattern from the resources, which must be the
 * same for writing and reading because the fields are found by their position in it. Text that is
 * no value gives an empty result instead of an error.
 */
#include "browser/filter/CriterionText.h"

#include <charconv>
#include <cwchar>

#include "browser/filter/ResourceIds.h"
#include "kit/ui/Module.h"
#include "product/cache/DataCache.h"

namespace gorq {

using hv::vek::DateTime;
using hv::vek::String;
using Quellbase::OperatorDa;
using Quellbase::ToTimeDa;
using Quellbase::ToValueDa;

namespace {

// The order matters where a text occurs twice: FindOperator takes the first match, so "=" is read
// as Like, while both Like and Equal are written as "=".
constexpr std::pair<OperatorDa, std::wstring_view> kOperators[] = {
    {OperatorDa::Like, L"="},
    {OperatorDa::Equal, L"="},
    {OperatorDa::NotEqual, L"<>"},
    {OperatorDa::Less, L"<"},
    {OperatorDa::LessOrEqual, L"<="},
    {OperatorDa::Greater, L">"},
    {OperatorDa::GreaterOrEqual, L">="},
    {OperatorDa::Contains, L"[]"},
    {OperatorDa::DoesNotContain, L"]["},
};

// Upper and lower case differ here: "MM" is the month and "mm" the minute. The number of letters
// is also the field's width in digits.
constexpr std::pair<std::wstring_view, int DateTime::*> kDateFields[] = {
    {L"dd", &DateTime::day},  {L"MM", &DateTime::month},  {L"yyyy", &DateTime::year},
    {L"HH", &DateTime::hour}, {L"mm", &DateTime::minute}, {L"ss", &DateTime::second},
};

std::optional<ToValueDa> Convert(const std::wstring& text, ValueType type) {
    // The cast relies on both enumerations giving the same number to the same type.
    return Quellbase::ConvertValType(String(text), static_cast<Quellbase::ValueTypeDa>(type));
}

// Unlike printf, this does not follow the host's locale.
template <class... Arguments>
std::wstring ToChars(Arguments... arguments) {
    // Large enough for any double in its shortest form, which takes at most 24 characters, so the
    // error code need not be looked at.
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr};
}

// Six digits, as "%g" writes them, where they do; else the shortest text that does.
std::wstring FormatReal(double value, ValueType type) {
    // Six digits turn 1234567 into "1.23457e+06", which reads back as 1234570, so the shortest
    // exact text "1234567" is used instead.
    constexpr int kUsualDigits = 6;
    const auto readsBack = [&](const std::wstring& text) { return Convert(text, type) == ToValueDa(value); };
    if (std::wstring text = ToChars(value, std::chars_format::general, kUsualDigits); readsBack(text))
        return text;
    // The shortest text of a float is tried before that of the double it was widened to, which may
    // carry many digits that mean nothing for this type.
    if (type == ValueType::Real32) {
        if (std::wstring text = ToChars(static_cast<float>(value)); readsBack(text)) return text;
    }
    return ToChars(value);
}

}  // namespace

std::wstring GetOperatorText(OperatorDa op) {
    for (const auto& [code, text] : kOperators) {
        if (code == op) return std::wstring(text);
    }
    // The table has no blank, so FindOperator finds nothing for this text and a row that shows it
    // makes no criterion.
    return L" ";
}

std::optional<OperatorDa> FindOperator(std::wstring_view text) {
    for (const auto& [code, known] : kOperators) {
        if (known == text) return code;
    }
    return std::nullopt;
}

std::wstring FormatOperand(const ToValueDa& value, ValueType type) {
    if (const auto* text = std::get_if<String>(&value)) return std::wstring(*text);
    if (const auto* time = std::get_if<ToTimeDa>(&value)) return FormatCriterionDate(time->ToDateTime());
    if (const auto* real = std::get_if<double>(&value)) return FormatReal(*real, type);
    // Whatever is left must be an integer; std::get throws for any other alternative.
    return std::to_wstring(std::get<std::int64_t>(value));
}

std::optional<ToValueDa> ParseOperand(const std::wstring& text, OperatorDa op, ValueType type) {
    // Times are tested before Like, so a date is converted even with "=". For an integer, "="
    // keeps "abc" as a pattern, whereas "<" has it converted.
    if (type == ValueType::Time) return ToTimeDa::FromDateTime(ParseCriterionDate(text));
    if (type == ValueType::String || op == OperatorDa::Like) return String(text);
    return Convert(text, type);
}

std::wstring FormatCriterionDate(const DateTime& time) {
    std::wstring text = kit::LoadText(IDS_CRITERION_DATE_PATTERN);
    for (const auto& [letters, field] : kDateFields) {
        std::wstring number = std::to_wstring(time.*field);
        if (number.size() < letters.size()) number.insert(0, letters.size() - number.size(), L'0');
        // The pattern must contain all six fields, since replace throws if find has no match.
        // Digits put in earlier cannot be mistaken for the letters of a later field.
        text.replace(text.find(letters), letters.size(), number);
    }
    return text;
}

DateTime ParseCriterionDate(std::wstring_view text) {
    const std::wstring pattern = kit::LoadText(IDS_CRITERION_DATE_PATTERN);
    DateTime time;
    for (const auto& [letters, field] : kDateFields) {
        // Fields are cut out by position, so leading zeros must be kept. With "MM/dd/yyyy
        // HH:mm:ss", the text "12/31/2003" ends before the hour at 11; the start is then held at
        // the text's end, where substr gives an empty piece instead of throwing, and wcstol makes
        // 0 of it.
        const std::wstring piece(text.substr(std::min(pattern.find(letters), text.size()), letters.size()));
        time.*field = static_cast<int>(std::wcstol(piece.c_str(), nullptr, 10));
    }
    return time;
}

}  // namespace gorq
