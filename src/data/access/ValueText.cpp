#include "data/access/ValueText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "data/access/CDateTimeFormatter.h"
#include "product/cache/ToEntityDa.h"
#include "product/cache/ToInstDa.h"

namespace gorq {
namespace {

using hv::vek::String;
using Quellbase::ToInstDa;
using Quellbase::ValueTypeDa;

constexpr std::size_t kMaxValuesShown = 3;
constexpr std::wstring_view kSeparator = L" ,";

using Texts = std::array<String, kMaxValuesShown>;

// Nothing when the values cannot be read.
template <class Value>
std::optional<std::array<Value, kMaxValuesShown>> ReadValues(const ToInstDa& instance, const String& name,
                                                             std::size_t count) {
    std::array<Value, kMaxValuesShown> values{};
    if (instance.GetVal(name, std::span<Value>(values.data(), count), 0) != Quellbase::cErrCodeDa::Ok)
        return std::nullopt;
    return values;
}

String Join(std::span<String> texts) {
    String joined = std::move(texts.front());
    for (const String& text : texts.subspan(1)) (joined += kSeparator) += text;
    return joined;
}

// A target is shown by its name, a gap as such; references that cannot be read show nothing.
String JoinTargetNames(const ToInstDa& instance, const String& name, std::size_t count) {
    const auto targets = ReadValues<ToInstDa*>(instance, name, count);
    if (!targets) return {};
    Texts names;
    for (std::size_t i = 0; i < count; ++i)
        names[i] = (*targets)[i] ? (*targets)[i]->GetInstanceName() : String(kNoValue);
    return Join({names.data(), count});
}

// A gap reads as the minimum time, which is a time like any other; only its text tells it apart. Values that
// cannot be read keep their default.
Texts ReadTimeTexts(const ToInstDa& instance, const String& name, std::size_t count,
                    const String& noValueText) {
    const auto times = ReadValues<Quellbase::ToTimeDa>(instance, name, count)
                           .value_or(std::array<Quellbase::ToTimeDa, kMaxValuesShown>{});
    Texts texts = ReadValues<String>(instance, name, count).value_or(Texts{});
    for (std::size_t i = 0; i < count; ++i) {
        if (texts[i] != noValueText) texts[i] = CDateTimeFormatter::ForDisplay().Format(times[i].ToTm());
    }
    return texts;
}

String JoinValues(const ToInstDa& instance, const Quellbase::ToAttributeDa& attribute, std::size_t count,
                  const String& noValueText) {
    if (attribute.type == ValueTypeDa::Instance) return JoinTargetNames(instance, attribute.name, count);
    Texts texts = attribute.type == ValueTypeDa::Time
                      ? ReadTimeTexts(instance, attribute.name, count, noValueText)
                      : ReadValues<String>(instance, attribute.name, count).value_or(Texts{});
    for (String& text : std::span(texts.data(), count)) {
        if (text == noValueText) text = kNoValue;
    }
    return Join({texts.data(), count});
}

// A gap reads as 0, and only its text tells it from a value.
template <class Number>
std::optional<SortValue> ReadNonZero(const ToInstDa& instance, const String& name) {
    const auto value = instance.GetValue<Number>(name);
    if (!value || *value == 0) return std::nullopt;
    return *value;
}

// A gap reads as the minimum time, which is a time like any other; only its text tells it apart.
std::optional<SortValue> ReadTime(const ToInstDa& instance, const String& name) {
    const auto time = instance.GetValue<Quellbase::ToTimeDa>(name);
    if (!time || *time == Quellbase::ToTimeDa{}) return std::nullopt;
    // A text that does not read back field by field sorts otherwise than the time that it shows.
    if (!CDateTimeFormatter::ForDisplay().ReadBack(time->ToTm())) return std::nullopt;
    return *time;
}

std::optional<SortValue> ReadSingleValue(const ToInstDa& instance, const String& name, ValueType type) {
    if (IsInteger(type)) return ReadNonZero<std::int64_t>(instance, name);
    if (IsReal(type)) return ReadNonZero<double>(instance, name);
    return ReadTime(instance, name);
}

bool IsAlike(ValueType type, ValueType shownAs) {
    if (IsInteger(type)) return IsInteger(shownAs);
    if (IsReal(type)) return IsReal(shownAs);
    return type == ValueType::Time && shownAs == type;
}

}  // namespace

SortValue ReadSortValue(const ToInstDa& instance, const Quellbase::ToAttributeDa& attribute,
                        const String& noValueText, ValueType shownAs) {
    const ValueType type = ValueTypeFromDa(static_cast<int>(attribute.type));
    if (IsAlike(type, shownAs) && attribute.rank == 0 && instance.CountValues(attribute.name) == 1) {
        if (auto value = ReadSingleValue(instance, attribute.name, type)) return std::move(*value);
    }
    return FormatValues(instance, attribute, noValueText);
}

String FormatValues(const ToInstDa& instance, const Quellbase::ToAttributeDa& attribute,
                    const String& noValueText) {
    const std::size_t count = instance.CountValues(attribute.name);
    if (count == 0) return {};
    String text = JoinValues(instance, attribute, std::min(count, kMaxValuesShown), noValueText);
    if (count > kMaxValuesShown) text += L", ...";
    if (attribute.rank != 0) text = L"(" + text + L")";
    return text;
}

}  // namespace gorq
