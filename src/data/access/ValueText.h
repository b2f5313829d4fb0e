#pragma once

#include <cstdint>
#include <variant>

#include "data/access/ValueType.h"
#include "hv/vek/String.h"

namespace Quellbase {
class ToInstDa;
struct ToAttributeDa;
}  // namespace Quellbase

namespace gorq {

// What stands for a value that is not set.
inline constexpr wchar_t kNoValue[] = L"NOVALUE";

// The values of one attribute as one line, such as "(1 ,2 ,3, ...)". Only the values shown are read.
hv::vek::String FormatValues(const Quellbase::ToInstDa& instance, const Quellbase::ToAttributeDa& attribute,
                             const hv::vek::String& noValueText);

// A value as a sort compares it: an integer, or the whole seconds of a time, just as its display text shows
// it; the display text itself where that text shows no single value of the type asked for.
using SortValue = std::variant<hv::vek::String, std::int64_t>;

// `shownAs` is the type that the sort takes the texts for.
SortValue ReadSortValue(const Quellbase::ToInstDa& instance, const Quellbase::ToAttributeDa& attribute,
                        const hv::vek::String& noValueText, ValueType shownAs);

}  // namespace gorq
