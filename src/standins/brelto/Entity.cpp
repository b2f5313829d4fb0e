#include "standins/brelto/Entity.h"

#include <algorithm>
#include <utility>

#include "standins/brelto/FilterValidation.h"
#include "standins/brelto/Structure.h"

namespace standins {

using Quellbase::ToFilterDa;
using Quellbase::ToInstDa;

void Entity::Empty() {
    for (Instance* instance : instances_) instance->Vanish();
    instances_.clear();
    base_ = nullptr;
    derived_.clear();
    attributes_.clear();
    attributeIndex_ = NameIndex<std::uint32_t>();
    ForgetNames();
    ForgetMatches();
}

void Entity::Adopt(const EntityDefinition& definition, std::span<Entity* const> entities,
                   std::vector<Row> rows) {
    const auto resolve = [&](const std::vector<std::uint32_t>& positions) {
        std::vector<ToEntityDa*> resolved;
        resolved.reserve(positions.size());
        for (const std::uint32_t position : positions) resolved.push_back(entities[position]);
        return resolved;
    };
    if (definition.base) base_ = entities[*definition.base];
    derived_ = resolve(definition.derived);
    for (const AttributeDefinition& attribute : definition.attributes) {
        attributes_.push_back({String(attribute.name), attribute.type, attribute.rank,
                               resolve(attribute.targets), String(attribute.inverse)});
    }
    attributeIndex_ = definition.attributeIndex;
    everSeen_.reserve(rows.size());
    for (Row& row : rows) AddInstance(std::move(row));
}

Instance& Entity::AddInstance(Row row) {
    std::unique_ptr<Instance>& instance = everSeen_[row.id];
    if (!instance) {
        instance = std::make_unique<Instance>(*this);
        structure_.Register(*instance);
    }
    instance->Adopt(std::move(row));
    instances_.push_back(instance.get());
    return *instance;
}

void Entity::ForgetMatches() {
    matcher_.reset();
    passing_.reset();
}

Quellbase::ToStructureDa& Entity::GetStructure() const {
    return structure_;
}

bool Entity::IsKindOf(const ToEntityDa* other) const {
    return other == this || (base_ && base_->IsKindOf(other));
}

const Quellbase::ToAttributeDa* Entity::FindAttribute(const String& name) const {
    const std::uint32_t* position = PositionOf(name);
    return position ? &attributes_[*position] : nullptr;
}

std::span<Instance* const> Entity::Passing() const {
    if (!filter_) return instances_;
    if (!passing_) {
        std::vector<Instance*> passing;
        std::copy_if(instances_.begin(), instances_.end(), std::back_inserter(passing),
                     [this](const Instance* instance) { return Evaluate(*instance).value_or(false); });
        passing_ = std::move(passing);
    }
    return *passing_;
}

std::vector<ToInstDa*> Entity::GetInstances(std::size_t start, std::size_t count) const {
    std::span<Instance* const> block = Passing();
    block = block.subspan(std::min(start, block.size()));
    block = block.first(std::min(count, block.size()));
    return {block.begin(), block.end()};
}

ToInstDa* Entity::GetInstanceById(std::int64_t id) const {
    const auto found = everSeen_.find(id);
    return found != everSeen_.end() && found->second->Exists() ? found->second.get() : nullptr;
}

ToInstDa* Entity::GetInstanceByName(const String& name) const {
    if (!instanceOfName_) {
        instanceOfName_.emplace(structure_.GetCaseSensitivity());
        for (Instance* instance : instances_) instanceOfName_->Add(instance->GetInstanceName(), instance);
    }
    Instance* const* found = instanceOfName_->Find(name);
    return found ? *found : nullptr;
}

ToInstDa* Entity::CreateInstance(const String& name) {
    const std::uint32_t* position = PositionOf(kNameAttribute);
    if (!position || attributes_[*position].type != ValueTypeDa::String) return nullptr;
    auto id = static_cast<std::int64_t>(everSeen_.size()) + 1;
    while (everSeen_.contains(id)) ++id;

    Instance& instance = AddInstance({.id = id, .cells = {{*position, std::wstring(name)}}});
    if (instanceOfName_) instanceOfName_->Add(name, &instance);
    instance.SetVal(L"id", id);
    structure_.NoteChange();
    return &instance;
}

cErrCodeDa Entity::Validate(const ToFilterDa& filter) const {
    return ValidateFilter(filter, *this);
}

cErrCodeDa Entity::SetFilter(const ToFilterDa& filter) {
    if (const cErrCodeDa code = Validate(filter); code != cErrCodeDa::Ok) return code;
    filter_ = filter;
    ForgetMatches();
    return cErrCodeDa::Ok;
}

void Entity::RemoveFilter() {
    filter_.reset();
    ForgetMatches();
}

std::optional<bool> Entity::Evaluate(const ToInstDa& instance) const {
    if (!filter_) return true;
    if (!instance.GetMyEntity()) return std::nullopt;
    if (!matcher_) matcher_ = std::make_unique<Matcher>(*filter_);
    return matcher_->Matches(static_cast<const Instance&>(instance));
}

}  // namespace standins
