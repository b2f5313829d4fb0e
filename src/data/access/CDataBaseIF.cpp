/*
 * Opens a store through a source object and answers the browser's queries from the structure that
 * this source provides. Names pass through the converter on their way in and out while it exists,
 * and instance lists pass through the entity filters before they become entries. The source owns
 * the structure, so both are set and dropped together. Closing also drops the converter, so ASAM
 * names have to be switched on again after each opening. Most queries find their attribute through
 * FindAttribute, whose result carries the store's own name.
 */
#include "data/access/CDataBaseIF.h"

#include <algorithm>
#include <cwchar>

#include "binding/Exception.h"
#include "data/access/BaseModelRelations.h"
#include "data/access/ConfigurationWithoutStore.h"
#include "data/access/EntityFilters.h"
#include "data/access/ResourceIds.h"
#include "data/access/ToSourceQlm.h"
#include "data/access/ValueText.h"
#include "data/text/StringTokenizer.h"
#include "kit/ui/Module.h"
#include "product/cache/ToAsamGen.h"
#include "product/cache/ToEntityDa.h"
#include "product/cache/ToInstDa.h"

namespace gorq {

using hv::vek::String;
using Quellbase::cErrCodeDa;
using Quellbase::NameConversionDa;
using Quellbase::ToAttributeDa;
using Quellbase::ToEntityDa;
using Quellbase::ToInstDa;

namespace {

// The positions of a list that a query asks for, counted from 0.
struct Range {
    std::size_t first;
    std::size_t count;
};

// Start 3 with count 2 gives {2, 2}, and start 3 with kAll gives {2, SIZE_MAX}. A start below 1
// gives an empty range, as does any negative count other than kAll.
Range RangeOf(int start, int count) {
    if (start < 1) return {0, 0};
    const auto first = static_cast<std::size_t>(start - 1);
    return {first, count == CDataBaseIF::kAll ? SIZE_MAX : static_cast<std::size_t>(std::max(count, 0))};
}

ValueType TypeOf(const ToAttributeDa& attribute) {
    return ValueTypeFromDa(static_cast<int>(attribute.type));
}

// Rank 0 means a single value; references of a higher rank are read as lists instead.
bool IsScalarReference(const ToAttributeDa& attribute) {
    return TypeOf(attribute) == ValueType::Reference && attribute.rank == 0;
}

// An instance meets the filter of its own entity and those of all its base entities, since a ColdRun is a Run
// as well.
bool PassesFilters(const ToInstDa& instance) {
    for (const ToEntityDa* entity = instance.GetMyEntity(); entity; entity = entity->GetBaseEntity()) {
        // A filter that comes to no verdict on the instance lets it pass.
        if (entity->GetFilter() && !entity->Evaluate(instance).value_or(true)) return false;
    }
    return true;
}

// Drops the instances that their filters reject; the others keep their order. A block of references may hold
// instances of several entities, each with filters of its own or none.
void FilterInstances(std::vector<ToInstDa*>& instances) {
    // Each pointer is dereferenced, so callers remove the null ones first.
    std::erase_if(instances, [](const ToInstDa* instance) { return !PassesFilters(*instance); });
}

// `read` is the number of positions taken from the store, before gaps and rejected instances were
// dropped. If 10 were read and the filters rejected all of them, the block says NoInstances but
// still reports 10, so that a caller can go on behind them.
InstanceBlock MakeBlock(std::vector<InstanceEntry> entries, std::size_t read) {
    const Result result = entries.empty() ? Result::NoInstances : Result::Ok;
    return {result, std::move(entries), static_cast<int>(read)};
}

}  // namespace

// Constructor and destructor are defined here because the header only declares the types behind
// the two unique_ptr members, and deleting them needs the full types.
CDataBaseIF::CDataBaseIF() = default;
CDataBaseIF::~CDataBaseIF() = default;

void CDataBaseIF::Open(hv::orq::IStore* store) {
    // The new source comes first: the old one may hold the only reference on the same store.
    auto source = std::make_unique<ToSourceQlm>(store);
    // Also raises the serial, so no further step is needed to mark the old entities and instances
    // as invalid. If creating the source throws, this line is not reached and the old store stays
    // open.
    Close();
    source_ = std::move(source);
    structure_ = source_->GetStructure();
    // Decides whether GetInstances applies the entity filters itself. Lists of references are
    // filtered regardless of it.
    filterInstanceLists_ = source_->IsSupported();
    name_ = structure_ ? String(L"Internal Database") : String(kit::LoadText(IDS_NO_DATA_SOURCE));
}

void CDataBaseIF::Close() {
    // Raised even if nothing was open, so an unchanged serial proves that no store was opened or
    // closed in between.
    ++storeSerial_;
    // Without a structure the title stays as it is, for example one given through SetName.
    if (structure_) name_ = L"";
    // The converter was made by the structure, and the structure belongs to the source, so they go
    // in this order.
    converter_.reset();
    structure_ = nullptr;
    source_.reset();
}

void CDataBaseIF::Refresh() {
    // Without an open store the listener is not told either.
    if (!structure_) return;
    // A source that offers the store interface refreshes through it; otherwise the structure
    // refreshes itself.
    if (const auto store = GetSourceInterface()) {
        store->Refresh();
    } else {
        structure_->Refresh();
    }
    // Calling an empty std::function would throw, and a listener need not be set.
    if (refreshed_) refreshed_();
}

bool CDataBaseIF::IsCaseSensitive() const {
    return structure_ && structure_->GetCaseSensitivity();
}

// Without an open store the converter stays null, so the request is not remembered for the next
// Open.
void CDataBaseIF::SetAsamNames(bool on) {
    converter_ = on && structure_ ? structure_->CreateAsamGen() : nullptr;
}

String CDataBaseIF::GetSourceName() const {
    return source_ ? source_->GetName() : String();
}

SourceFamily CDataBaseIF::GetSourceFamily() const {
    return source_ ? source_->GetSourceFamily() : SourceFamily::None;
}

String CDataBaseIF::GetInterfaceNames() const {
    if (!structure_) return {};
    const std::vector<String> names = structure_->ListInterfacesEx();
    return names.size() == 1 ? names.front() : String();
}

kit::ComPtr<hv::orq::IStore> CDataBaseIF::GetSourceInterface() const {
    return source_ ? kit::Query<hv::orq::IStore>(source_->GetSourceObject().Get()) : nullptr;
}

kit::ComPtr<IUnknown> CDataBaseIF::GetSourceObject(Instance* instance) const {
    if (!source_) return nullptr;
    // An hv::orq::Exception counts as having no object, so callers need not handle it. Other
    // exceptions pass through.
    try {
        const auto store = source_->GetSourceObject();
        return store ? store->GetInstanceObject(Quellbase::KeyOf(instance)) : nullptr;
    } catch (const hv::orq::Exception&) {
        return nullptr;
    }
}

hv::orq::LoadedConfiguration CDataBaseIF::LoadConfiguration(const String& fileName) const {
    return source_ ? source_->LoadConfiguration(fileName) : LoadBrowserConfiguration(fileName);
}

ToEntityDa* CDataBaseIF::GetEntityByName(const String& name) const {
    if (!structure_) return nullptr;
    if (!converter_) return structure_->GetEntityByName(name);
    // The structure knows store names alone, so a display name is translated before the lookup.
    return structure_->GetEntityByName(converter_->ConvertAsamEntName(name, NameConversionDa::AsamToStore));
}

ToEntityDa* CDataBaseIF::GetEntityOfInstance(Instance* instance) const {
    return instance ? instance->GetMyEntity() : nullptr;
}

String CDataBaseIF::GetEntityName(Entity* entity) const {
    if (!entity) return {};
    const String& name = entity->GetName();
    return converter_ ? converter_->ConvertAsamEntName(name, NameConversionDa::StoreToAsam) : name;
}

String CDataBaseIF::GetEntityNameOfInstance(Instance* instance) const {
    return GetEntityName(GetEntityOfInstance(instance));
}

// A null entity gives the same word as an entity without a base.
String CDataBaseIF::GetBaseEntityName(Entity* entity) const {
    Entity* base = entity ? entity->GetBaseEntity() : nullptr;
    return base ? GetEntityName(base) : String(ValueTypeToName(NodeKind::Entity));
}

std::vector<ToEntityDa*> CDataBaseIF::ListEntities() const {
    return structure_ ? structure_->ListEntities() : std::vector<Entity*>();
}

// Walks the tree with a stack of its own instead of recursion. If A has B and C, and B has D, the
// result is B, D, C; the starting entity is left out.
std::vector<ToEntityDa*> CDataBaseIF::ListSubEntities(Entity* entity) const {
    std::vector<Entity*> found;
    for (std::vector<Entity*> pending = {entity}; !pending.empty();) {
        Entity* next = pending.back();
        pending.pop_back();
        if (!next) continue;
        if (next != entity) found.push_back(next);
        const std::vector<Entity*> derived = next->GetSubEntities();
        // Pushed in reverse, so that the first derived entity is on top and is taken next.
        pending.insert(pending.end(), derived.rbegin(), derived.rend());
    }
    return found;
}

bool CDataBaseIF::IsKindOf(Entity* entity, Entity* base) const {
    return entity && entity->IsKindOf(base);
}

bool CDataBaseIF::HasInstances(Entity* entity) const {
    return entity && entity->CountInstances() > 0;
}

InstanceBlock CDataBaseIF::GetInstances(Entity* entity, int start, int count) const {
    if (!entity) return {Result::NoEntity, {}, 0};
    const Range range = RangeOf(start, count);
    std::vector<Instance*> instances = entity->GetInstances(range.first, range.count);
    // Counted before gaps and filtered instances go, since the next block starts behind what was
    // read, not behind what was kept.
    const std::size_t read = instances.size();
    // Has to come before the filters and MakeEntries, which both dereference every pointer.
    std::erase(instances, nullptr);
    if (filterInstanceLists_) FilterInstances(instances);
    return MakeBlock(MakeEntries(instances), read);
}

InstanceBlock CDataBaseIF::GetReferencedInstances(Instance* instance, const String& attribute, int start,
                                                  int count) const {
    // A null instance has no entity and so ends at the next line, before it is dereferenced.
    Entity* entity = GetEntityOfInstance(instance);
    if (!entity) return {};
    const Range range = RangeOf(start, count);
    // Without a converter the names are the store's own, and need no copy.
    String converted;
    const String& storeName = converter_ ? (converted = ToStoreAttributeName(entity, attribute)) : attribute;
    auto targets = instance->GetValues<Instance*>(storeName, range.first, range.count);
    if (!targets) return {};
    // A gap is skipped but counts as read, so that the next block begins behind it.
    const std::size_t read = targets->size();
    std::erase(*targets, nullptr);
    // Unlike in GetInstances, the filters apply here whatever the source supports.
    FilterInstances(*targets);
    return MakeBlock(MakeEntries(*targets), read);
}

// Expects no null pointers and keeps the order. For entities in the order A, A, B, the name is
// worked out twice instead of three times, which matters most when a converter is in use.
std::vector<InstanceEntry> CDataBaseIF::MakeEntries(const std::vector<Instance*>& instances) const {
    std::vector<InstanceEntry> entries;
    entries.reserve(instances.size());
    Entity* entity = nullptr;
    for (Instance* instance : instances) {
        entries.push_back({instance, instance->GetInstanceName(), {}});
        InstanceEntry& entry = entries.back();
        // Instances of one entity come in runs, which take the name from the entry before.
        if (instance->GetMyEntity() != entity) {
            entity = instance->GetMyEntity();
            entry.entityName = GetEntityName(entity);
        } else {
            // The current entry is already in the list, so the one before it is at size - 2.
            entry.entityName = entries[entries.size() - 2].entityName;
        }
    }
    return entries;
}

// Gives null for a list of references as well as for an attribute of another type. The entity
// filters are not applied to the target.
ToInstDa* CDataBaseIF::GetReferencedInstance(Instance* instance, const String& attribute) const {
    const ToAttributeDa* found = FindAttribute(GetEntityOfInstance(instance), attribute);
    return found && IsScalarReference(*found) ? instance->GetValue<Instance*>(found->name).value_or(nullptr)
                                              : nullptr;
}

bool CDataBaseIF::InstanceExists(const Instance* instance) const {
    // The pointer is passed on without being read here. Going through GetEntityOfInstance first
    // would dereference an instance that may be gone.
    return structure_ && structure_->Contains(instance);
}

String CDataBaseIF::GetInstanceName(Instance* instance) const {
    return instance ? instance->GetInstanceName() : String();
}

// `entities` is the caller's cache of names already looked up, useful for a series of keys. Its
// pointers belong to the open store and its names follow the current mapping, so it must not
// outlive a change of either.
ToInstDa* CDataBaseIF::FindByKey(std::wstring_view key, SourceFamily family, EntitiesByName& entities) const {
    if (family != SourceFamily::Asam) return nullptr;
    constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
    const std::wstring_view text = Trim(key, kWhiteSpace);
    const auto entityNamed = [&](std::wstring_view name) {
        auto known = entities.find(name);
        // A name without an entity is stored too, as null, so it is looked up once.
        if (known == entities.end()) known = entities.emplace(name, GetEntityByName(String(name))).first;
        return known->second;
    };
    // The name is the first word, unless an entity has blanks in its name.
    for (const std::size_t nameEnd : {text.find_last_of(kWhiteSpace), text.find_first_of(kWhiteSpace)}) {
        const std::wstring_view name = text.substr(0, nameEnd);
        if (const Entity* entity = entityNamed(name)) {
            // The copy ends with a null character, which wcstoll needs and a view does not
            // promise. The blank in front of the number is skipped by wcstoll.
            return entity->GetInstanceById(
                std::wcstoll(std::wstring(text.substr(name.size())).c_str(), nullptr, 10));
        }
    }
    return nullptr;
}

// Takes a display name, while the name inside the result is the store's. Code that goes on to read
// values uses that one and must not convert it again.
const ToAttributeDa* CDataBaseIF::FindAttribute(Entity* entity, const String& name) const {
    if (!entity) return nullptr;
    return converter_ ? entity->FindAttribute(ToStoreAttributeName(entity, name))
                      : entity->FindAttribute(name);
}

std::vector<AttributeEntry> CDataBaseIF::ListAttributes(Entity* entity) const {
    std::vector<AttributeEntry> entries;
    if (!entity) return entries;
    for (const ToAttributeDa& attribute : entity->GetAttributes()) {
        entries.push_back({ToAsamAttributeName(entity, attribute.name), TypeOf(attribute)});
    }
    return entries;
}

std::vector<ReferenceEntry> CDataBaseIF::ListReferenceAttributes(Entity* entity) const {
    std::vector<ReferenceEntry> entries;
    if (!entity) return entries;
    for (const ToAttributeDa& attribute : entity->GetAttributes()) {
        if (!IsScalarReference(attribute)) continue;
        // An attribute without targets is still listed, with a null entity. Of several targets the
        // first is given.
        entries.push_back({ToAsamAttributeName(entity, attribute.name),
                           attribute.targets.empty() ? nullptr : attribute.targets.front()});
    }
    return entries;
}

bool CDataBaseIF::AttributeExists(Entity* entity, const String& name) const {
    return FindAttribute(entity, name) != nullptr;
}

ValueType CDataBaseIF::GetAttributeType(Entity* entity, const String& name) const {
    const ToAttributeDa* attribute = FindAttribute(entity, name);
    return attribute ? TypeOf(*attribute) : ValueType::None;
}

Aggregation CDataBaseIF::GetAttributeAggregation(Entity* entity, const String& name) const {
    const ToAttributeDa* attribute = FindAttribute(entity, name);
    // A missing attribute is treated as rank 0. Ranks outside Scalar to Matrix become Unknown, so
    // callers see no value without a name.
    const auto aggregation = static_cast<Aggregation>(attribute ? attribute->rank : 0);
    return aggregation >= Aggregation::Scalar && aggregation <= Aggregation::Matrix ? aggregation
                                                                                    : Aggregation::Unknown;
}

bool CDataBaseIF::HasValues(Instance* instance, const String& name) const {
    const ToAttributeDa* attribute = FindAttribute(GetEntityOfInstance(instance), name);
    // A null instance has no entity and therefore no attribute, so the instance is not null once
    // one is found.
    return attribute && instance->CountValues(attribute->name) > 0;
}

std::vector<ToEntityDa*> CDataBaseIF::GetAttRefSelects(Entity* entity, const String& name) const {
    const ToAttributeDa* attribute = FindAttribute(entity, name);
    if (!attribute) return {};
    // A copy, so that removing the null targets leaves the attribute's own list untouched.
    std::vector<Entity*> targets = attribute->targets;
    std::erase(targets, nullptr);
    return targets;
}

String CDataBaseIF::GetInverseRelationName(Entity* entity, const String& relation) const {
    if (!entity || relation.IsEmpty()) return {};
    const String storeName = ToStoreAttributeName(entity, relation);
    String inverse = entity->GetBaseAttrOfInverse(storeName);
    // The store's own answer comes first. The base model fills the gap only while ASAM names are
    // on, and is asked with the store name because its tables hold those.
    if (inverse.IsEmpty() && converter_) inverse = FindBaseModelInverse(*entity, storeName);
    return inverse;
}

String CDataBaseIF::ToStoreAttributeName(Entity* entity, const String& name) const {
    // A null entity gives an empty name here, whereas ToAsamAttributeName returns the name
    // unchanged.
    if (!entity) return {};
    return converter_ ? converter_->ConvertAsamAttName(*entity, name, NameConversionDa::AsamToStore) : name;
}

String CDataBaseIF::ToAsamAttributeName(Entity* entity, const String& name) const {
    return entity && converter_ ? converter_->ConvertAsamAttName(*entity, name, NameConversionDa::StoreToAsam)
                                : name;
}

String CDataBaseIF::FormatAttributeValue(Instance* instance, const String& attribute) const {
    // The structure is checked as well because its text for a missing value is needed below.
    const ToAttributeDa* found =
        structure_ ? FindAttribute(GetEntityOfInstance(instance), attribute) : nullptr;
    return found ? FormatValues(*instance, *found, structure_->GetNoValueText()) : String();
}

// Cell i belongs to instance i. The attribute is looked up again when the entity changes:
// instances of A, A, B take two lookups, so a list grouped by entity is the cheapest.
template <class Cell, class Read>
std::optional<std::vector<Cell>> CDataBaseIF::ReadAttributeOfInstances(const String& attribute,
                                                                       std::span<Instance* const> instances,
                                                                       Read read) const {
    std::vector<Cell> cells(instances.size());
    const Entity* previous = nullptr;
    const ToAttributeDa* found = nullptr;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // A null instance keeps its empty cell, so later cells stay in step with their instances.
        if (!instances[i]) continue;
        Entity* entity = instances[i]->GetMyEntity();
        // One instance without an entity discards the whole result, not just its own cell.
        if (!entity) return std::nullopt;
        if (entity != previous) found = FindAttribute(entity, attribute);
        previous = entity;
        // The text for a missing value comes from the entity's own structure, so `structure_` is
        // not needed here.
        if (found) cells[i] = read(*instances[i], *found, entity->GetStructure().GetNoValueText());
    }
    return cells;
}

std::optional<std::vector<String>> CDataBaseIF::FormatAttributeOfInstances(
    const String& attribute, std::span<Instance* const> instances) const {
    return ReadAttributeOfInstances<String>(attribute, instances, FormatValues);
}

std::optional<std::vector<SortValue>> CDataBaseIF::SortValuesOfInstances(const String& attribute,
                                                                         std::span<Instance* const> instances,
                                                                         ValueType shownAs) const {
    // Shares the loop with the display texts, so both follow the same rules for null instances and
    // missing attributes.
    return ReadAttributeOfInstances<SortValue>(
        attribute, instances,
        [shownAs](const Instance& instance, const ToAttributeDa& found, const String& noValueText) {
            return ReadSortValue(instance, found, noValueText, shownAs);
        });
}

std::optional<std::vector<String>> CDataBaseIF::GetAttributeTexts(Instance* instance,
                                                                  std::span<const String> attributes,
                                                                  bool prepare) const {
    if (!GetEntityOfInstance(instance)) return std::nullopt;
    // Comes before the check for an empty list, so a caller can have an instance prepared without
    // asking for any text.
    if (prepare && source_) source_->PrepareInstance(*instance);
    if (attributes.empty()) return std::nullopt;
    std::vector<String> texts;
    texts.reserve(attributes.size());
    // An unknown attribute adds an empty text, so the texts stay in step with the names.
    for (const String& attribute : attributes) texts.push_back(FormatAttributeValue(instance, attribute));
    return texts;
}

Result CDataBaseIF::LoadSaveFilters(bool load) {
    if (!structure_) return Result::NoStructure;
    if (filterFile_.IsEmpty()) return Result::NoFilterFileName;
    // The data cache loads all filters or none, so a failure leaves nothing to put back.
    const cErrCodeDa code =
        load ? structure_->LoadFilters(filterFile_) : structure_->SaveFilters(filterFile_);
    // Every code but Ok becomes the same result, so callers learn that the file failed but not
    // why.
    return code == cErrCodeDa::Ok ? Result::Ok : Result::FilterFileFailed;
}

FilterSnapshot CDataBaseIF::SnapshotFilters() const {
    // Without an open store the list of entities is empty, and so is what the snapshot is given.
    return FilterSnapshot(ListEntities());
}

// Affects the filters in the open store; the name of the filter file stays, so they can be loaded
// again.
void CDataBaseIF::RemoveFilter() {
    for (Entity* entity : ListEntities()) entity->RemoveFilter();
}

}  // namespace gorq
