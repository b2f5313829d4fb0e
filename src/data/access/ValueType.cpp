/*
 * Translates between types and names by searching one table from the top, so the first match wins
 * both ways. Reading "eInstDa" gives Reference, which is written back as "RelAttribute".
 */
#include "data/access/ValueType.h"

#include <cwchar>

namespace gorq {
namespace {

struct TypeName {
    ValueType type;
    std::wstring_view name;
};

// The first name of a type is the one that it is written with.
constexpr TypeName kTypeNames[] = {
    {ValueType::Byte, L"eByteDa"},
    {ValueType::Int16, L"eI16Da"},
    {ValueType::Int32, L"eI32Da"},
    {ValueType::Int64, L"eI64Da"},
    {ValueType::Real32, L"eR32Da"},
    {ValueType::Real64, L"eR64Da"},
    {ValueType::Time, L"eTimeDa"},
    {ValueType::String, L"eStringDa"},
    {ValueType::Reference, L"RelAttribute"},
    {ValueType::Reference, L"eInstDa"},
    {ValueType::Blob, L"eBlobDa"},
    {ValueType::Entity, L"Entity"},
    {ValueType::Instance, L"Instance"},
    {ValueType::More, L"More"},
    {ValueType::Root, L"Root"},
};

}  // namespace

ValueType ValueTypeFromName(std::wstring_view name) {
    for (const TypeName& entry : kTypeNames) {
        // The sizes are compared first because _wcsnicmp alone would accept a prefix, such as
        // "eI16" for "eI16Da".
        if (name.size() == entry.name.size() && _wcsnicmp(name.data(), entry.name.data(), name.size()) == 0) {
            return entry.type;
        }
    }
    return ValueType::None;
}

const wchar_t* ValueTypeToName(ValueType type) {
    for (const TypeName& entry : kTypeNames) {
        // The pointer serves as a terminated string because each table name views a whole literal;
        // a view of part of one would run on.
        if (entry.type == type) return entry.name.data();
    }
    return L"";
}

}  // namespace gorq
