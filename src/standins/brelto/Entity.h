#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "product/cache/ToEntityDa.h"
#include "standins/brelto/Content.h"
#include "standins/brelto/Instance.h"
#include "standins/brelto/Matcher.h"

namespace standins {

class Structure;

inline constexpr std::wstring_view kNameAttribute = L"name";

// Owned by its structure, which keeps it after it has vanished.
class Entity final : public Quellbase::ToEntityDa {
public:
    Entity(Structure& structure, std::wstring_view name) : structure_(structure), name_(name) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // A load empties every entity, then has those that remain adopt their new content. `entities` are
    // the ones that the definition names by position.
    void Empty();
    void Adopt(const EntityDefinition& definition, std::span<Entity* const> entities, std::vector<Row> rows);

    // Drop what was worked out from values that have changed.
    void ForgetMatches();
    void ForgetNames() { instanceOfName_.reset(); }

    Structure& Owner() const { return structure_; }
    // Whatever the filter says.
    std::span<Instance* const> AllInstances() const { return instances_; }
    const std::uint32_t* PositionOf(std::wstring_view attribute) const {
        return attributeIndex_.Find(attribute);
    }

    Quellbase::ToStructureDa& GetStructure() const override;
    const String& GetName() const override { return name_; }
    ToEntityDa* GetBaseEntity() const override { return base_; }
    std::vector<ToEntityDa*> GetSubEntities() const override { return derived_; }
    bool IsKindOf(const ToEntityDa* other) const override;
    std::span<const Quellbase::ToAttributeDa> GetAttributes() const override { return attributes_; }
    const Quellbase::ToAttributeDa* FindAttribute(const String& name) const override;
    std::size_t CountInstances() const override { return Passing().size(); }
    std::vector<Quellbase::ToInstDa*> GetInstances(std::size_t start, std::size_t count) const override;
    Quellbase::ToInstDa* GetInstanceById(std::int64_t id) const override;
    Quellbase::ToInstDa* GetInstanceByName(const String& name) const override;
    Quellbase::ToInstDa* CreateInstance(const String& name) override;
    const Quellbase::ToFilterDa* GetFilter() const override { return filter_ ? &*filter_ : nullptr; }
    cErrCodeDa Validate(const Quellbase::ToFilterDa& filter) const override;
    cErrCodeDa SetFilter(const Quellbase::ToFilterDa& filter) override;
    void RemoveFilter() override;
    std::optional<bool> Evaluate(const Quellbase::ToInstDa& instance) const override;

private:
    Instance& AddInstance(Row row);
    std::span<Instance* const> Passing() const;

    Structure& structure_;
    String name_;
    ToEntityDa* base_ = nullptr;
    std::vector<ToEntityDa*> derived_;
    std::vector<Quellbase::ToAttributeDa> attributes_;
    NameIndex<std::uint32_t> attributeIndex_;

    std::unordered_map<std::int64_t, std::unique_ptr<Instance>> everSeen_;
    std::vector<Instance*> instances_;
    std::optional<Quellbase::ToFilterDa> filter_;

    // Worked out on first use.
    mutable std::optional<NameIndex<Instance*>> instanceOfName_;
    mutable std::unique_ptr<Matcher> matcher_;
    mutable std::optional<std::vector<Instance*>> passing_;
};

}  // namespace standins
