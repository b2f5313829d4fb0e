#include "data/access/ValueText.h"

#include <algorithm>
#include <array>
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

// What cannot be read keeps its default.
template <class Value>
std::array<Value, kMaxValuesShown> ReadValues(const ToInstDa& instance, const String& name,
                                              std::size_t count) {
    std::array<Value, kMaxValuesShown> values{};
    instance.GetVal(name, std::span<Value>(values.data(), count), 0);
    return values;
}

String JoinTargetNames(const ToInstDa& instance, const String& name, std::size_t count) {
    const auto targets = ReadValues<ToInstDa*>(instance, name, count);
    if (!targets.front()) return {};
    String text = targets.front()->GetInstanceName();
    for (const ToInstDa* target : std::span(targets).subspan(1)) {
        if (target) (text += kSeparator) += target->GetInstanceName();
    }
    return text;
}

std::array<String, kMaxValuesShown> ReadTimeTexts(const ToInstDa& instance, const String& name,
                                                  std::size_t count) {
    const auto times = ReadValues<Quellbase::ToTimeDa>(instance, name, count);
    std::array<String, kMaxValuesShown> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts[i] = CDateTimeFormatter::ForDisplay().Format(times[i].ToTm());
    return texts;
}

String JoinTexts(std::span<String> texts, const String& noValueText) {
    for (String& text : texts) {
        if (text == noValueText) text = kNoValue;
    }
    String joined = std::move(texts.front());
    for (const String& text : texts.subspan(1)) (joined += kSeparator) += text;
    return joined;
}

String JoinValues(const ToInstDa& instance, const Quellbase::ToAttributeDa& attribute, std::size_t count,
                  const String& noValueText) {
    if (attribute.type == ValueTypeDa::Instance) return JoinTargetNames(instance, attribute.name, count);
    auto texts = attribute.type == ValueTypeDa::Time ? ReadTimeTexts(instance, attribute.name, count)
                                                     : ReadValues<String>(instance, attribute.name, count);
    return JoinTexts({texts.data(), count}, noValueText);
}

}  // namespace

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
