#include "data/config/ConfigValues.h"

#include <algorithm>
#include <utility>

#include "data/access/CDataBaseIF.h"
#include "data/access/ValueText.h"
#include "product/cache/ToInstDa.h"
#include "product/cache/ToStructureDa.h"

namespace gorq {

using hv::vek::String;

int ConfigValues::Count(const String& attribute) const {
    return instance_ ? static_cast<int>(instance_->CountValues(attribute)) : 0;
}

String ConfigValues::Text(const String& attribute) const {
    return instance_ ? instance_->GetValue<String>(attribute).value_or(String()) : String();
}

std::optional<String> ConfigValues::Name(const String& attribute) const {
    if (!instance_ || !dataBase_.GetStructure()) return std::nullopt;
    std::optional<String> name = instance_->GetValue<String>(attribute);
    if (name && IsNoValue(*name)) name.reset();
    return name;
}

int ConfigValues::Integer(const String& attribute, int fallback) const {
    const auto number = instance_ ? instance_->GetValue<std::int64_t>(attribute) : std::nullopt;
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

Quellbase::ToInstDa* ConfigValues::Reference(const String& attribute, int index) const {
    Quellbase::ToInstDa* target = nullptr;
    if (instance_ && index >= 1)
        instance_->GetVal(attribute, std::span(&target, 1), static_cast<std::size_t>(index - 1));
    return target;
}

std::optional<std::vector<String>> ConfigValues::GetOptionList(const String& attribute) const {
    auto list = instance_ ? instance_->GetValues<String>(attribute) : std::nullopt;
    if (!list) return list;
    for (String& value : *list) {
        if (IsNoValue(value)) value = kNoValue;
    }
    return list;
}

bool ConfigValues::HasOption(const String& attribute, const wchar_t* keyword) const {
    const auto list = GetOptionList(attribute);
    return list && std::find(list->begin(), list->end(), keyword) != list->end();
}

bool ConfigValues::IsNoValue(const String& text) const {
    const Quellbase::ToStructureDa* store = dataBase_.GetStructure();
    return store && text.View() == store->GetNoValueText().View();
}

}  // namespace gorq
