#pragma once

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

}  // namespace gorq
