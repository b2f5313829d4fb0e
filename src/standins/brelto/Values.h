// Single values: how they are held, checked against their type, parsed and written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "product/cache/Types.h"

namespace standins {

using Quellbase::cErrCodeDa;
using Quellbase::String;
using Quellbase::ToTimeDa;
using Quellbase::ToValueDa;
using Quellbase::ValueTypeDa;

// A reference, as positions in the loaded file.
struct Link {
    std::uint32_t entity = 0;
    std::uint32_t row = 0;
};

// The first alternative is a gap in a sequence. A blob is held as its text.
using Value = std::variant<std::monostate, std::int64_t, double, ToTimeDa, std::wstring, Link>;

Value FromOperand(const ToValueDa& operand);

bool IsInteger(ValueTypeDa type);
bool IsReal(ValueTypeDa type);

// The value as the type holds it; nothing when it is of another kind or out of range.
std::optional<Value> FitToType(Value value, ValueTypeDa type);

// Numbers are decimal, with a point; blanks around them do not count.
std::optional<ToValueDa> ParseValue(std::wstring_view text, ValueTypeDa type);
// Empty for a gap and for a link, which have no text of their own.
std::wstring FormatValue(const Value& value, ValueTypeDa type);

// "2003-12-24T10:05:09.25"; the fraction and the time of day may be missing.
std::optional<ToTimeDa> ParseTime(std::string_view text);
std::string FormatTime(const ToTimeDa& time);

}  // namespace standins
