// How the operator and the operand of a criterion are written in the dialogs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/access/ValueType.h"
#include "product/cache/ToSelectCriterionDa.h"

namespace gorq {

// What the user may choose; "[]" and "][" come only from filter files.
inline constexpr std::array kOperatorChoices = {L"", L"=", L"<>", L"<", L"<=", L">", L">="};

// One blank for an operator that has no text.
std::wstring GetOperatorText(Quellbase::OperatorDa op);
std::optional<Quellbase::OperatorDa> FindOperator(std::wstring_view text);

// Reads back to the same value for an attribute of the type.
std::wstring FormatOperand(const Quellbase::ToValueDa& value, ValueType type);
// Nothing when the text is no value of the type. "=" takes any text as a pattern, except for times.
std::optional<Quellbase::ToValueDa> ParseOperand(const std::wstring& text, Quellbase::OperatorDa op,
                                                 ValueType type);

// "12/31/2003 23:59:58". A field that the text lacks reads as 0.
std::wstring FormatCriterionDate(const hv::vek::DateTime& time);
hv::vek::DateTime ParseCriterionDate(std::wstring_view text);

}  // namespace gorq
