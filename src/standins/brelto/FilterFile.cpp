#include "standins/brelto/FilterFile.h"

#include <array>
#include <bit>
#include <utility>

#include <nlohmann/json.hpp>

#include "standins/brelto/Values.h"
#include "standins/common/Utf8.h"

namespace standins {
namespace {

using Json = nlohmann::ordered_json;
using Quellbase::FilterElementDa;
using Quellbase::FilterTokenDa;
using Quellbase::OperatorDa;
using Quellbase::ToSelectCriterionDa;
using Quellbase::WildcardsDa;

constexpr std::string_view kSchema = "Filters";

// The two halves of a time that no calendar text gives back exactly.
using TimeBits = std::array<std::int64_t, 2>;

constexpr std::pair<std::string_view, FilterTokenDa> kTokens[] = {
    {"and", FilterTokenDa::And}, {"(", FilterTokenDa::OpenGroup}, {")", FilterTokenDa::CloseGroup}};

constexpr std::pair<std::string_view, OperatorDa> kOperators[] = {{"=", OperatorDa::Like},
                                                                  {"==", OperatorDa::Equal},
                                                                  {"<>", OperatorDa::NotEqual},
                                                                  {"<", OperatorDa::Less},
                                                                  {"<=", OperatorDa::LessOrEqual},
                                                                  {">", OperatorDa::Greater},
                                                                  {">=", OperatorDa::GreaterOrEqual},
                                                                  {"[]", OperatorDa::Contains},
                                                                  {"][", OperatorDa::DoesNotContain}};

template <class Code, std::size_t size>
Code ReadSymbol(const std::pair<std::string_view, Code> (&symbols)[size], const JsonValue& source) {
    for (const auto& [symbol, code] : symbols) {
        if (symbol == source.Utf8()) return code;
    }
    throw JsonError("unknown symbol");
}

// A code without a symbol is written as a number.
template <class Code, std::size_t size>
Json WriteSymbol(const std::pair<std::string_view, Code> (&symbols)[size], Code wanted) {
    for (const auto& [symbol, code] : symbols) {
        if (code == wanted) return symbol;
    }
    return static_cast<int>(wanted);
}

ToValueDa ReadOperand(const JsonValue& source) {
    if (source.Kind() == JsonKind::Integer) return source.Integer();
    if (source.Kind() == JsonKind::Real) return source.Real();
    if (source.Kind() == JsonKind::Text) return String(source.Text());
    if (const JsonValue* text = source.Find("time")) {
        if (const auto time = ParseTime(text->Utf8())) return *time;
    }
    return std::bit_cast<ToTimeDa>(TimeBits{source.At("fraction").Integer(), source.At("seconds").Integer()});
}

Json WriteOperand(const ToValueDa& operand) {
    if (const auto* integer = std::get_if<std::int64_t>(&operand)) return *integer;
    if (const auto* real = std::get_if<double>(&operand)) return *real;
    if (const auto* text = std::get_if<String>(&operand)) return ToUtf8(*text);
    const auto& time = std::get<ToTimeDa>(operand);
    if (const std::string text = FormatTime(time); ParseTime(text) == time) return {{"time", text}};
    const auto [fraction, seconds] = std::bit_cast<TimeBits>(time);
    return {{"seconds", seconds}, {"fraction", fraction}};
}

OperatorDa ReadOperator(const JsonValue& source) {
    if (source.Kind() == JsonKind::Integer && std::in_range<int>(source.Integer())) {
        return static_cast<OperatorDa>(source.Integer());
    }
    return ReadSymbol(kOperators, source);
}

FilterElementDa ReadElement(const JsonValue& source) {
    if (source.Kind() == JsonKind::Text) return ReadSymbol(kTokens, source);
    FilterElementDa element;
    auto& criterion = std::get<ToSelectCriterionDa>(element);
    criterion.Set(String(source.At("attribute").Text()), ReadOperator(source.At("operator")),
                  ReadOperand(source.At("value")));
    if (const JsonValue* withCase = source.Find("caseSensitive")) {
        criterion.SetCaseSensitivity(withCase->Boolean());
    }
    if (const JsonValue* wildcards = source.Find("wildcards")) {
        const std::wstring units = wildcards->Text();
        if (units.size() != 3) throw JsonError("three wildcards expected");
        criterion.SetWildcards({units[0], units[1], units[2]});
    }
    return element;
}

Json WriteElement(const FilterElementDa& element) {
    if (const auto* token = std::get_if<FilterTokenDa>(&element)) return WriteSymbol(kTokens, *token);
    const auto& criterion = std::get<ToSelectCriterionDa>(element);
    Json written = {{"attribute", ToUtf8(criterion.GetAttributeName())},
                    {"operator", WriteSymbol(kOperators, criterion.GetOperator())},
                    {"value", WriteOperand(criterion.GetValue())},
                    {"caseSensitive", criterion.GetCaseSensitivity()}};
    if (const WildcardsDa wildcards = criterion.GetWildcards(); wildcards != WildcardsDa{}) {
        written["wildcards"] =
            ToUtf8(std::wstring{wildcards.anyCharacter, wildcards.anyText, wildcards.escape});
    }
    return written;
}

}  // namespace

std::vector<NamedFilter> ReadFilters(const JsonValue& file) {
    if (file.At("schema").Utf8() != kSchema) throw JsonError("not a filter file");
    std::vector<NamedFilter> filters;
    for (const JsonValue& elements : file.At("filters").Members()) {
        filters.push_back({FromUtf8(elements.Key())});
        for (const JsonValue& element : elements.Items()) {
            filters.back().filter.AddFilterElement(ReadElement(element));
        }
    }
    return filters;
}

std::string WriteFilters(const std::vector<NamedFilter>& filters) {
    Json byEntity = Json::object();
    for (const NamedFilter& named : filters) {
        Json& elements = byEntity[ToUtf8(named.entity)] = Json::array();
        for (const FilterElementDa& element : named.filter.GetFilterElements()) {
            elements.push_back(WriteElement(element));
        }
    }
    return Json{{"schema", kSchema}, {"filters", byEntity}}.dump(2) + '\n';
}

}  // namespace standins
