// What a store or configuration file holds, checked and resolved, but not yet part of a structure.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "product/cache/ToInstDa.h"
#include "standins/brelto/Values.h"
#include "standins/common/Names.h"

namespace standins {

// Why a file is refused. Thrown by the readers; it does not leave the library.
struct Refusal {
    cErrCodeDa code;
};

struct AttributeDefinition {
    std::wstring name;
    ValueTypeDa type = ValueTypeDa::None;
    int rank = 0;
    std::vector<std::uint32_t> targets;
    std::wstring inverse;
};

// Entities name each other by their position in the schema.
struct EntityDefinition {
    std::wstring name;
    std::optional<std::uint32_t> base;
    std::vector<std::uint32_t> derived;
    std::vector<AttributeDefinition> attributes;  // With the inherited ones.
    NameIndex<std::uint32_t> attributeIndex;
};

struct Schema {
    bool caseSensitive = false;
    std::vector<EntityDefinition> entities;
    NameIndex<std::uint32_t> entityIndex;
};

struct Cell {
    std::uint32_t attribute = 0;
    Value value;
};

// The values of one instance.
struct Row {
    std::int64_t id = 0;
    std::vector<Cell> cells;  // Ordered by attribute; a sequence takes one for each value.
    std::vector<Quellbase::InstanceAttributeDa> instanceAttributes;
};

using Properties = std::map<std::string, std::wstring, std::less<>>;

struct Content {
    Properties properties;
    Schema schema;
    std::vector<std::vector<Row>> rows;  // For each entity; empty when the file has no instances.
};

}  // namespace standins
