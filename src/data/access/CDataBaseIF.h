#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/access/QueryResults.h"
#include "data/access/ValueText.h"

namespace hv::orq {
struct IStore;
struct LoadedConfiguration;
}  // namespace hv::orq

namespace Quellbase {
class ToAsamGen;
struct ToAttributeDa;
}  // namespace Quellbase

namespace gorq {

class FilterSnapshot;
class ToSource;

// The browser's one way into a store: entities, instances, attributes, display texts and entity filters.
// The browser window owns it. Names go in and come out in display form, that is as ASAM names while the
// mapping is on. Every query accepts a null entity or instance and works without an open store.
class CDataBaseIF {
public:
    using String = hv::vek::String;
    using Entity = Quellbase::ToEntityDa;
    using Instance = Quellbase::ToInstDa;

    // As a count of instances: all that follow the start.
    static constexpr int kAll = -1;

    CDataBaseIF();
    ~CDataBaseIF();
    CDataBaseIF(const CDataBaseIF&) = delete;
    CDataBaseIF& operator=(const CDataBaseIF&) = delete;

    // Store and source

    // Closes the open store first. An object that gives no store leaves GetStructure() null.
    void Open(hv::orq::IStore* store);
    void Close();
    // Reads the store again where it has changed, then tells the listener, before anything is read anew.
    void Refresh();
    void SetRefreshListener(std::function<void()> refreshed) { refreshed_ = std::move(refreshed); }

    Quellbase::ToStructureDa* GetStructure() const { return structure_; }
    // Changes whenever a store is opened or closed; entities and instances kept under another are invalid.
    unsigned GetStoreSerial() const { return storeSerial_; }
    bool IsCaseSensitive() const;
    void SetAsamNames(bool on);
    bool AreAsamNamesOn() const { return converter_ != nullptr; }

    // The title of the store.
    const String& GetName() const { return name_; }
    void SetName(const String& name) { name_ = name; }

    String GetSourceName() const;
    SourceFamily GetSourceFamily() const;
    // The name of the store's extended interface, if it has exactly one.
    String GetInterfaceNames() const;
    Microsoft::WRL::ComPtr<hv::orq::IStore> GetSourceInterface() const;
    // The product core's object for an instance; null when there is none.
    Microsoft::WRL::ComPtr<IUnknown> GetSourceObject(Instance* instance) const;

    // Loads through the open store, or straight from the file without one.
    hv::orq::LoadedConfiguration LoadConfiguration(const String& fileName) const;

    // Entities

    Entity* GetEntityByName(const String& name) const;
    Entity* GetEntityOfInstance(Instance* instance) const;
    String GetEntityName(Entity* entity) const;
    String GetEntityNameOfInstance(Instance* instance) const;
    // "Entity" for an entity without a base.
    String GetBaseEntityName(Entity* entity) const;
    std::vector<Entity*> ListEntities() const;
    // All derived entities, depth first.
    std::vector<Entity*> ListSubEntities(Entity* entity) const;
    // Whether the entity is the base or derived from it; false when either is null.
    bool IsKindOf(Entity* entity, Entity* base) const;
    bool HasInstances(Entity* entity) const;

    // Instances. Starts count from 1; entity filters are honoured.

    InstanceBlock GetInstances(Entity* entity, int start, int count) const;
    InstanceBlock GetReferencedInstances(Instance* instance, const String& attribute, int start,
                                         int count) const;
    // The target of a scalar reference attribute.
    Instance* GetReferencedInstance(Instance* instance, const String& attribute) const;
    // Whether the open store still holds the instance. Safe for one that has vanished.
    bool InstanceExists(const Instance* instance) const;
    String GetInstanceName(Instance* instance) const;
    // Finds the instance of a key such as "Measurement 42", whatever the filters. Only ASAM stores have keys.
    Instance* FindByKey(std::wstring_view key, SourceFamily family, EntitiesByName& entities) const;

    // Attributes

    std::vector<AttributeEntry> ListAttributes(Entity* entity) const;
    // The scalar ones only.
    std::vector<ReferenceEntry> ListReferenceAttributes(Entity* entity) const;
    bool AttributeExists(Entity* entity, const String& name) const;
    ValueType GetAttributeType(Entity* entity, const String& name) const;
    Aggregation GetAttributeAggregation(Entity* entity, const String& name) const;
    bool HasValues(Instance* instance, const String& name) const;
    // The target entities of a reference attribute; none of them is null.
    std::vector<Entity*> GetAttRefSelects(Entity* entity, const String& name) const;
    // The name in the store of the relation that leads back; empty when none is known.
    String GetInverseRelationName(Entity* entity, const String& relation) const;
    String ToStoreAttributeName(Entity* entity, const String& name) const;
    String ToAsamAttributeName(Entity* entity, const String& name) const;

    // Display texts. A missing instance, attribute or value gives the empty text.

    String FormatAttributeValue(Instance* instance, const String& attribute) const;
    // One text for each instance, and cheaper than asking for each. Nothing when an instance has no entity.
    std::optional<std::vector<String>> FormatAttributeOfInstances(const String& attribute,
                                                                  std::span<Instance* const> instances) const;
    // The same for a sort that takes the texts for values of type `shownAs`; none for a null instance.
    std::optional<std::vector<SortValue>> SortValuesOfInstances(const String& attribute,
                                                                std::span<Instance* const> instances,
                                                                ValueType shownAs) const;
    // One text for each attribute; the store first prepares the instance if asked to. Nothing when the
    // instance has no entity or no attribute is named.
    std::optional<std::vector<String>> GetAttributeTexts(Instance* instance,
                                                         std::span<const String> attributes,
                                                         bool prepare) const;

    // Entity filters

    // The name outlasts the store.
    const String& GetFilterFile() const { return filterFile_; }
    void SetFilterFile(const String& fileName) { filterFile_ = fileName; }
    // Loads or saves the filters of all entities. A failure changes no filter.
    Result LoadSaveFilters(bool load);
    // A snapshot can be restored for as long as its store is open.
    FilterSnapshot SnapshotFilters() const;
    // Removes the filter of every entity.
    void RemoveFilter();

private:
    const Quellbase::ToAttributeDa* FindAttribute(Entity* entity, const String& name) const;
    std::vector<InstanceEntry> MakeEntries(const std::vector<Instance*>& instances) const;
    // `read` gives the cell of an instance that has the attribute; the others keep an empty one.
    template <class Cell, class Read>
    std::optional<std::vector<Cell>> ReadAttributeOfInstances(const String& attribute,
                                                              std::span<Instance* const> instances,
                                                              Read read) const;

    String name_;
    String filterFile_;
    std::unique_ptr<ToSource> source_;
    Quellbase::ToStructureDa* structure_ = nullptr;    // Belongs to the source.
    std::unique_ptr<Quellbase::ToAsamGen> converter_;  // Only while ASAM names are on.
    bool filterInstanceLists_ = false;
    unsigned storeSerial_ = 0;
    std::function<void()> refreshed_;
};

}  // namespace gorq
