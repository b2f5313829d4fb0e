/*
 * Builds a schema from the JSON list of entities in three passes: names, then bases, then
 * attributes. The order matters because a base or a target may be named before its own entry
 * comes. Each entity ends up with a flat list of inherited and own attributes. Input that does not
 * fit is refused by an exception, so no partly built schema is returned.
 */
#include "standins/brelto/SchemaReader.h"

#include <utility>

namespace standins {
namespace {

// A longer chain of bases counts as a cycle, which also bounds every recursion over the hierarchy.
constexpr std::size_t kDeepestHierarchy = 1000;
constexpr int kHighestRank = 2;

// These names are compared exactly, so case matters whatever the schema's own rule is.
constexpr std::pair<std::string_view, ValueTypeDa> kTypeNames[] = {
    {"byte", ValueTypeDa::Byte}, {"i16", ValueTypeDa::I16},       {"i32", ValueTypeDa::I32},
    {"i64", ValueTypeDa::I64},   {"r32", ValueTypeDa::R32},       {"r64", ValueTypeDa::R64},
    {"time", ValueTypeDa::Time}, {"string", ValueTypeDa::String}, {"ref", ValueTypeDa::Instance},
    {"blob", ValueTypeDa::Blob},
};

ValueTypeDa ReadType(const JsonValue& type) {
    for (const auto& [name, code] : kTypeNames) {
        if (name == type.Utf8()) return code;
    }
    throw Refusal{cErrCodeDa::WrongType};
}

std::wstring ReadName(const JsonValue& definition) {
    std::wstring name = definition.At("name").Text();
    if (name.empty()) throw Refusal{cErrCodeDa::MalformedFile};
    return name;
}

AttributeDefinition ReadAttribute(const JsonValue& source, const Schema& schema) {
    AttributeDefinition attribute{.name = ReadName(source), .type = ReadType(source.At("type"))};
    if (const JsonValue* rank = source.Find("rank")) {
        // The range is tested before the value is narrowed to int: 0 to 2 pass, -1 and 3 are
        // refused.
        if (rank->Integer() < 0 || rank->Integer() > kHighestRank) throw Refusal{cErrCodeDa::WrongType};
        attribute.rank = static_cast<int>(rank->Integer());
    }
    // For other types, targets and an inverse are ignored even if they are present.
    if (attribute.type != ValueTypeDa::Instance) return attribute;
    if (const JsonValue* targets = source.Find("targets")) {
        for (const JsonValue& target : targets->Items()) {
            // Needs the index of all entity names, which is why attributes are read in the last
            // pass.
            attribute.targets.push_back(RequireEntity(schema, target.Text()));
        }
    }
    // Kept as a name only; whether such an attribute exists is not checked here.
    if (const JsonValue* inverse = source.Find("inverse")) attribute.inverse = inverse->Text();
    return attribute;
}

// An attribute that is declared again keeps the place of the inherited one.
void AddAttribute(EntityDefinition& entity, AttributeDefinition attribute) {
    // If the base has a and b, and the derived entity declares a and c, the result is a, b, c with
    // the derived a at position 0. An inherited attribute thus has the same position in the base
    // and in the entities derived from it.
    if (const std::uint32_t* inherited = entity.attributeIndex.Find(attribute.name)) {
        entity.attributes[*inherited] = std::move(attribute);
        return;
    }
    // The size before the push is the new position, and the name must be used before the attribute
    // is moved away.
    entity.attributeIndex.Add(attribute.name, static_cast<std::uint32_t>(entity.attributes.size()));
    entity.attributes.push_back(std::move(attribute));
}

// The entity and its bases, the root first.
std::vector<std::uint32_t> LineOf(const Schema& schema, std::uint32_t entity) {
    std::vector<std::uint32_t> line;
    for (std::optional<std::uint32_t> at = entity; at; at = schema.entities[*at].base) {
        // A cycle never reaches an entity without a base, so the length has to end the walk. A
        // line of 1000 entities passes; one more is refused.
        if (line.size() == kDeepestHierarchy) throw Refusal{cErrCodeDa::BaseCycle};
        // Walking upwards and inserting in front puts the root first.
        line.insert(line.begin(), *at);
    }
    return line;
}

}  // namespace

std::uint32_t RequireEntity(const Schema& schema, std::wstring_view name) {
    const std::uint32_t* entity = schema.entityIndex.Find(name);
    if (!entity) throw Refusal{cErrCodeDa::UnknownEntity};
    return *entity;
}

Schema ReadSchema(const JsonValue& entities, bool caseSensitive) {
    // An empty index that carries the case rule; copying it gives entity and attribute names the
    // same rule.
    const NameIndex<std::uint32_t> noNames(caseSensitive);
    Schema schema{.caseSensitive = caseSensitive, .entityIndex = noNames};
    std::vector<const JsonValue*> sources;
    for (const JsonValue& source : entities.Items()) {
        schema.entities.push_back({.name = ReadName(source), .attributeIndex = noNames});
        // Entities and sources grow together, so the size of sources is the position of the entity
        // just added. A name that is already taken is refused.
        if (!schema.entityIndex.Add(schema.entities.back().name,
                                    static_cast<std::uint32_t>(sources.size()))) {
            throw Refusal{cErrCodeDa::MalformedFile};
        }
        sources.push_back(&source);
    }
    // Only direct derivation is recorded here. An entity that names itself as base gets through
    // this pass and is refused by LineOf.
    for (std::uint32_t entity = 0; entity < sources.size(); ++entity) {
        const JsonValue* name = sources[entity]->Find("base");
        if (!name) continue;
        const std::uint32_t base = RequireEntity(schema, name->Text());
        schema.entities[entity].base = base;
        schema.entities[base].derived.push_back(entity);
    }
    for (std::uint32_t entity = 0; entity < sources.size(); ++entity) {
        // Going from the root down lets later declarations replace inherited ones. Calling LineOf
        // for each entity also finds cycles among entities without attributes.
        for (const std::uint32_t declarer : LineOf(schema, entity)) {
            const JsonValue* attributes = sources[declarer]->Find("attributes");
            if (!attributes) continue;
            for (const JsonValue& source : attributes->Items()) {
                AddAttribute(schema.entities[entity], ReadAttribute(source, schema));
            }
        }
    }
    return schema;
}

}  // namespace standins
