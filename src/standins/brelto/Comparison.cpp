#include "standins/brelto/Comparison.h"

#include <cmath>

#include "standins/brelto/Instance.h"

namespace standins {
namespace {

using Quellbase::OperatorDa;

// The mantissa of a long double holds every 64-bit integer.
std::optional<long double> AsNumber(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value); real && std::isfinite(*real)) return *real;
    return std::nullopt;
}

// The operand as a number or a time, whichever the type is ordered by.
std::optional<Value> TypedOperand(const ToValueDa& given, ValueTypeDa type) {
    if (const auto* text = std::get_if<String>(&given)) {
        std::optional<ToValueDa> parsed = ParseValue(*text, type);
        if (!parsed && IsInteger(type)) parsed = ParseValue(*text, ValueTypeDa::R64);
        return parsed ? std::optional(FromOperand(*parsed)) : std::nullopt;
    }
    Value operand = FromOperand(given);
    if (IsInteger(type) && AsNumber(operand)) return operand;
    return FitToType(operand, type);
}

}  // namespace

std::optional<Comparison> Comparison::Make(const Quellbase::ToSelectCriterionDa& criterion,
                                           ValueTypeDa type) {
    Comparison comparison;
    const OperatorDa op = comparison.operator_ = criterion.GetOperator();
    const bool caseSensitive = comparison.caseSensitive_ = criterion.GetCaseSensitivity();
    const bool searches = op == OperatorDa::Contains || op == OperatorDa::DoesNotContain;
    const bool takesWildcards = searches || op == OperatorDa::Like || op == OperatorDa::NotEqual;

    if (!searches && (IsInteger(type) || IsReal(type) || type == ValueTypeDa::Time)) {
        if (std::optional<Value> operand = TypedOperand(criterion.GetValue(), type)) {
            comparison.operand_ = std::move(*operand);
            return comparison;
        }
        if (!takesWildcards || !std::holds_alternative<String>(criterion.GetValue())) return std::nullopt;
    }

    const std::wstring text = FormatValue(FromOperand(criterion.GetValue()), type);
    if (takesWildcards) {
        comparison.pattern_.emplace(text, criterion.GetWildcards(), caseSensitive,
                                    searches ? Pattern::Reach::Anywhere : Pattern::Reach::WholeText);
    } else {
        comparison.operand_ = caseSensitive ? text : Folded(text);
    }
    return comparison;
}

bool Comparison::Holds(const Instance& instance, std::span<const Cell> cells) const {
    const bool negated = operator_ == OperatorDa::NotEqual || operator_ == OperatorDa::DoesNotContain;
    bool hasValue = false;
    for (const Cell& cell : cells) {
        if (std::holds_alternative<std::monostate>(cell.value)) continue;
        if (Satisfies(instance, cell)) return !negated;
        hasValue = true;
    }
    return negated && hasValue;
}

bool Comparison::Satisfies(const Instance& instance, const Cell& cell) const {
    if (const auto* time = std::get_if<ToTimeDa>(&operand_)) {
        return Accepts(std::get<ToTimeDa>(cell.value) <=> *time);
    }
    if (const auto number = AsNumber(operand_)) return Accepts(AsNumber(cell.value) <=> number);

    std::wstring text = instance.TextOf(cell);
    if (!caseSensitive_) FoldCase(text);
    return pattern_ ? pattern_->Matches(text) : Accepts(text <=> std::get<std::wstring>(operand_));
}

bool Comparison::Accepts(std::partial_ordering order) const {
    switch (operator_) {
        case OperatorDa::Less:
            return std::is_lt(order);
        case OperatorDa::LessOrEqual:
            return std::is_lteq(order);
        case OperatorDa::Greater:
            return std::is_gt(order);
        case OperatorDa::GreaterOrEqual:
            return std::is_gteq(order);
        default:
            return std::is_eq(order);
    }
}

}  // namespace standins
