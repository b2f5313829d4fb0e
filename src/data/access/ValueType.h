#pragma once

#include <string_view>

namespace gorq {

// The type of an attribute's values and, from 100 on, the kinds of node that show no attribute. The node of
// an attribute has the attribute's type as its kind.
enum class ValueType : int {
    None = 0,
    Byte = 1,
    Int16 = 2,
    Int32 = 3,
    Int64 = 4,
    Real32 = 5,
    Real64 = 6,
    Time = 7,
    String = 8,
    Reference = 9,  // As a node kind: the group of one reference attribute of an instance.
    Blob = 10,

    Entity = 100,  // The group of all instances of one entity.
    Instance = 101,
    More = 102,  // Loads the next block of a cut list.
    Root = 103,
};

using NodeKind = ValueType;

constexpr bool IsInteger(ValueType type) {
    return type >= ValueType::Byte && type <= ValueType::Int64;
}

constexpr bool IsReal(ValueType type) {
    return type == ValueType::Real32 || type == ValueType::Real64;
}

// Ignores case; None for an unknown name.
ValueType ValueTypeFromName(std::wstring_view name);

// "eStringDa", "RelAttribute", "Entity" and so on; empty for an unknown code.
const wchar_t* ValueTypeToName(ValueType type);

// The type for a value type of the data cache; None for one that is not known here.
constexpr ValueType ValueTypeFromDa(int type) {
    const auto converted = static_cast<ValueType>(type);
    return converted >= ValueType::Byte && converted <= ValueType::Blob ? converted : ValueType::None;
}

}  // namespace gorq
