#include "standins/brelto/Values.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "standins/common/Utf8.h"

namespace standins {
namespace {

constexpr int kThousand = 1000;

bool IsInRange(std::int64_t value, ValueTypeDa type) {
    switch (type) {
        case ValueTypeDa::Byte:
            return std::in_range<std::int8_t>(value) || std::in_range<std::uint8_t>(value);
        case ValueTypeDa::I16:
            return std::in_range<std::int16_t>(value);
        case ValueTypeDa::I32:
            return std::in_range<std::int32_t>(value);
        default:
            return type == ValueTypeDa::I64;
    }
}

std::optional<double> FitReal(double value, ValueTypeDa type) {
    if (type == ValueTypeDa::R32) value = static_cast<float>(value);
    return IsReal(type) && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

// The shortest text that reads back as the same number.
template <class Real>
std::wstring FormatReal(Real value) {
    constexpr double kSmallestPlain = 1e-5;
    constexpr double kLargestPlain = 1e15;
    const double size = std::abs(value);
    const bool plain = size == 0 || (size >= kSmallestPlain && size < kLargestPlain);
    std::array<char, 40> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {text.data(), result.ptr};
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The digits of a time, with zeros for what it leaves out; nothing when it has another shape.
std::optional<std::string> CompleteTime(std::string_view text) {
    std::string complete = "0000-00-00T00:00:00.000000000";
    constexpr std::size_t kDateEnd = 10;
    constexpr std::size_t kSecondsEnd = 19;
    if (text.ends_with('Z')) text.remove_suffix(1);
    if ((text.size() != kDateEnd && text.size() < kSecondsEnd) || text.size() > complete.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool fits = complete[i] == '0' ? text[i] >= '0' && text[i] <= '9'
                                             : text[i] == complete[i] || (i == kDateEnd && text[i] == ' ');
        if (!fits) return std::nullopt;
        complete[i] = text[i];
    }
    return complete;
}

}  // namespace

Value FromOperand(const ToValueDa& operand) {
    struct Converter {
        Value operator()(const String& text) const { return std::wstring(text); }
        Value operator()(std::int64_t number) const { return number; }
        Value operator()(double number) const { return number; }
        Value operator()(const ToTimeDa& time) const { return time; }
    };
    return std::visit(Converter{}, operand);
}

bool IsInteger(ValueTypeDa type) {
    return type >= ValueTypeDa::Byte && type <= ValueTypeDa::I64;
}

bool IsReal(ValueTypeDa type) {
    return type == ValueTypeDa::R32 || type == ValueTypeDa::R64;
}

std::optional<Value> FitToType(Value value, ValueTypeDa type) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        if (IsInRange(*integer, type)) return value;
        return FitReal(static_cast<double>(*integer), type);
    }
    if (const auto* real = std::get_if<double>(&value)) return FitReal(*real, type);
    if (std::holds_alternative<ToTimeDa>(value) && type == ValueTypeDa::Time) return value;
    if (std::holds_alternative<std::wstring>(value) && type == ValueTypeDa::String) return value;
    return std::nullopt;
}

std::optional<ToValueDa> ParseValue(std::wstring_view text, ValueTypeDa type) {
    if (type == ValueTypeDa::String) return String(text);
    const std::string bytes = ToUtf8(text);
    const std::string_view trimmed = Trimmed(bytes);
    if (type == ValueTypeDa::Time) return ParseTime(trimmed);
    if (IsInteger(type)) {
        const auto integer = ParseNumber<std::int64_t>(trimmed);
        if (integer && IsInRange(*integer, type)) return *integer;
        return std::nullopt;
    }
    const auto real = ParseNumber<double>(trimmed);
    return real ? FitReal(*real, type) : std::nullopt;
}

std::wstring FormatValue(const Value& value, ValueTypeDa type) {
    if (const auto* text = std::get_if<std::wstring>(&value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return FromUtf8(std::to_string(*integer));
    if (const auto* time = std::get_if<ToTimeDa>(&value)) return FromUtf8(FormatTime(*time));
    if (const auto* real = std::get_if<double>(&value)) {
        return type == ValueTypeDa::R32 ? FormatReal(static_cast<float>(*real)) : FormatReal(*real);
    }
    return {};
}

std::optional<ToTimeDa> ParseTime(std::string_view text) {
    const std::optional<std::string> complete = CompleteTime(text);
    if (!complete) return std::nullopt;
    const auto field = [&](std::size_t start, std::size_t length) {
        return ParseNumber<int>(std::string_view(*complete).substr(start, length)).value_or(0);
    };
    const hv::vek::DateTime time{field(0, 4),  field(5, 2),  field(8, 2),  field(11, 2), field(14, 2),
                                 field(17, 2), field(20, 3), field(23, 3), field(26, 3)};
    const bool valid = (std::chrono::year(time.year) / time.month / time.day).ok() && time.hour < 24 &&
                       time.minute < 60 && time.second < 60;
    return valid ? std::optional(ToTimeDa::FromDateTime(time)) : std::nullopt;
}

std::string FormatTime(const ToTimeDa& time) {
    const hv::vek::DateTime at = time.ToDateTime();
    const int fraction = (at.millisecond * kThousand + at.microsecond) * kThousand + at.nanosecond;
    std::array<char, 96> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%09d",
                                     at.year, at.month, at.day, at.hour, at.minute, at.second, fraction);
    std::string text(buffer.data(), length);
    text.erase(fraction == 0 ? text.find('.') : text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace standins
