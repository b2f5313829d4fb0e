#pragma once

#include <cstdint>
#include <variant>

#include "data/access/ValueType.h"
#include "hv/vek/String.h"
#include "hv/vek/Timestamp.h"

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

// A value as a sort compares it: an integer, a real or a time where the display text shows that one value of
// the type asked for, else the display text itself. A value sorts where its text would, and also apart from
// the values that show alike: a real shown with fewer digits than it holds, a time within its second.
using SortValue = std::variant<hv::vek::String, std::int64_t, double, hv::vek::Timestamp>;

// `shownAs` is the type that the sort takes the texts for.
SortValue ReadSortValue(const Quellbase::ToInstDa& instance, const Quellbase::ToAttributeDa& attribute,
                        const hv::vek::String& noValueText, ValueType shownAs);

}  // namespace gorq
