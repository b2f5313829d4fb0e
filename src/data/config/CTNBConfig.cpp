/*
 * Reads a browser configuration from instances in the data cache and answers questions about its
 * elements, entities and types. Load brings in the file, ReadGlobalConfiguration then takes over
 * its options and three sections, and the getters read element values on demand through
 * ConfigValues. Questions that link elements with entities go through Walked, which walks the
 * elements on first use and keeps the result. SetDataBase must come before nearly everything else,
 * since the store is used without a test for null.
 */
#include "data/config/CTNBConfig.h"

#include <windows.h>

#include <algorithm>

#include "data/access/CDataBaseIF.h"
#include "data/access/ResourceIds.h"
#include "data/config/AttributeTreeBuilder.h"
#include "data/config/ConfigValues.h"
#include "data/config/ImageIndex.h"
#include "kit/ui/Module.h"
#include "product/cache/ToEntityDa.h"
#include "product/cache/ToInstDa.h"
#include "product/core/LoadedConfiguration.h"

namespace gorq {

using hv::vek::String;
using Quellbase::ToEntityDa;
using Quellbase::ToInstDa;

namespace {

constexpr wchar_t kRootEntity[] = L"browseroot";
constexpr wchar_t kName[] = L"name";
constexpr wchar_t kType[] = L"browsetype";
constexpr wchar_t kOptions[] = L"browseoptions";
constexpr wchar_t kChildren[] = L"browsechildren";
constexpr wchar_t kIcon[] = L"browseicon";
constexpr wchar_t kOverlay[] = L"browseoverlay";
constexpr wchar_t kMetaIcon[] = L"browsemetaicon";

constexpr wchar_t kShowMetaInfo[] = L"SHOW_META_INFO";
constexpr wchar_t kAllAttributesRecursive[] = L"SHOW_ALL_ATTRIBUTES_RECURSIVE";

constexpr std::int64_t kDefaultOverlay = 2;

// Turns the one-based index of the callers into the zero-based start of a block of one: index 3
// asks for GetInstances(2, 1). The test for index < 1 also keeps 0 from wrapping round to a huge
// unsigned start.
ToInstDa* InstanceAt(const ToEntityDa* entity, int index) {
    if (!entity || index < 1) return nullptr;
    const std::vector<ToInstDa*> block = entity->GetInstances(static_cast<std::size_t>(index - 1), 1);
    return block.empty() ? nullptr : block.front();
}

// The recursive option makes the walk list all entities at such a root instead of looking at its
// type, and makes HasBrowseChildren true although no children are stored. The chain stops at the
// first value that cannot be written.
bool AddDefaultRoot(ToEntityDa& roots, const String& entityName) {
    constexpr auto kOk = Quellbase::cErrCodeDa::Ok;
    ToInstDa* root = roots.CreateInstance(entityName);
    return root && root->AddVal(kOptions, String(kShowMetaInfo)) == kOk &&
           root->AddVal(kOptions, String(kAllAttributesRecursive)) == kOk &&
           root->SetVal(kType, String(ValueTypeToName(NodeKind::Entity))) == kOk &&
           root->SetVal(kIcon, std::int64_t{image::kInstance}) == kOk &&
           root->SetVal(kOverlay, kDefaultOverlay) == kOk &&
           root->SetVal(kMetaIcon, std::int64_t{image::kEntity}) == kOk;
}

template <class Key, class Value>
Value* Lookup(const std::unordered_map<Key*, Value*>& map, Key* key) {
    // Uses find because an element or entity that the walk did not reach is a normal case and must
    // not add an entry.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

CTNBConfig::CTNBConfig() = default;
// Defined here because File owns a ToStructureDa through a unique_ptr, and deleting it needs the
// complete type, which the header only declares.
CTNBConfig::~CTNBConfig() = default;

ConfigValues CTNBConfig::Values(const ToInstDa* instance) const {
    return {*dataBase_, instance};
}

ToEntityDa* CTNBConfig::ConfigurationEntity(const String& name) const {
    return file_.structure ? file_.structure->GetEntityByName(name) : nullptr;
}

Result CTNBConfig::Load(const String& fileName) {
    // The old file goes first, so after a failed load there is no configuration at all: the name
    // is empty and the structure null.
    Release();
    hv::orq::LoadedConfiguration loaded = dataBase_->LoadConfiguration(fileName);
    if (loaded.code != 0) return static_cast<Result>(loaded.code);
    file_.name = fileName;
    file_.structure = std::move(loaded.structure);
    return Result::Ok;
}

Result CTNBConfig::Check(const String& fileName, bool read) const {
    // Loads into an object of its own, so the file and the walk result of this configuration stay
    // untouched. Without read, only the loading itself is tested.
    CTNBConfig trial;
    trial.SetDataBase(*dataBase_);
    Result result = trial.Load(fileName);
    if (result != Result::Ok || !read) return result;
    // Reading the options switches the store's names, which belong to the configuration in force.
    const bool asamNames = dataBase_->AreAsamNamesOn();
    result = trial.ReadGlobalConfiguration();
    if (result != Result::Ok) dataBase_->SetAsamNames(asamNames);
    return result;
}

void CTNBConfig::Release() {
    // The walk result holds plain pointers to elements in the structure that the next line
    // destroys, so the two must go together. Display settings outside File survive.
    walked_.reset();
    file_ = File();
}

Result CTNBConfig::ReadGlobalConfiguration() {
    if (!file_.structure) return Result::NoConfiguration;
    walked_.reset();
    // Must precede the sections: SetMarkType and SetSelectType use this flag to decide whether
    // names are put into lower case.
    file_.caseSensitive = dataBase_->IsCaseSensitive();
    const ToInstDa* instance = InstanceAt(ConfigurationEntity(L"globalconfiguration"), 1);
    if (!instance) return Result::ConfigurationValueMissing;
    const ConfigValues global = Values(instance);
    if (const Result result = ReadGlobalOptions(global); result != Result::Ok) return result;

    // The sections are read in this order, up to the first that fails; what earlier ones have set
    // stays set. An absent attribute gives ConfigurationValueMissing, one whose reference leads to
    // no instance gives NotReadable.
    const std::pair<const wchar_t*, Result (CTNBConfig::*)(const ToInstDa&)> sections[] = {
        {L"globalresultconfig", &CTNBConfig::ReadResultConfiguration},
        {L"globaltreeconfig", &CTNBConfig::ReadTreeConfiguration},
        {L"globalattiblistconfig", &CTNBConfig::ReadListConfiguration},
    };
    for (const auto& [attribute, read] : sections) {
        if (!global.Has(attribute)) return Result::ConfigurationValueMissing;
        const ToInstDa* section = global.Reference(attribute);
        if (!section) return Result::NotReadable;
        if (const Result result = (this->*read)(*section); result != Result::Ok) return result;
    }
    return Result::Ok;
}

Result CTNBConfig::ReadGlobalOptions(const ConfigValues& global) {
    const String options = L"globaloptions";
    if (!global.GetOptionList(options)) return Result::NotReadable;
    file_.allAttributesRecursive = global.HasOption(options, kAllAttributesRecursive);
    // The option alone is not enough: the store must also have both mapping entities. In all other
    // cases the names are switched off, so a setting from an earlier configuration does not
    // linger.
    dataBase_->SetAsamNames(global.HasOption(options, L"ASAM_NAME_MAPPING") &&
                            dataBase_->GetEntityByName(L"name_map") &&
                            dataBase_->GetEntityByName(L"attribute_map"));
    return Result::Ok;
}

Result CTNBConfig::ReadResultConfiguration(const ToInstDa& instance) {
    const ConfigValues values = Values(&instance);
    // An absent attribute leaves the mark type alone, while one that is present without a readable
    // name sets kNoEntityType.
    if (values.Has(L"resulttype")) SetMarkType(values.Name(L"resulttype").value_or(kNoEntityType));
    return Result::Ok;
}

Result CTNBConfig::ReadTreeConfiguration(const ToInstDa& instance) {
    const ConfigValues values = Values(&instance);
    const String options = L"insttreeoptions";
    if (!values.GetOptionList(options)) return Result::NotReadable;
    metaMenu_ = values.HasOption(options, L"SHOW_META_MENU");
    typeInfo_.menu = values.HasOption(options, L"SHOW_TYPE_MENU");
    valueInfo_.menu = values.HasOption(options, L"SHOW_VALUE_MENU");
    file_.oneTree = values.HasOption(options, L"ONE_TREE");
    // The fallback is the limit of a fresh MaxData, not the one now in force.
    if (values.Has(L"maxdata")) maxData_.limit = values.Integer(L"maxdata", MaxData().limit);
    if (values.Has(L"rootname")) file_.rootName = values.Text(L"rootname");
    return Result::Ok;
}

Result CTNBConfig::ReadListConfiguration(const ToInstDa& instance) {
    const ConfigValues values = Values(&instance);
    const std::optional<String> type = values.Name(L"listtype");
    // Unlike the other names, this one is absent when it is the no-value text in any case.
    SetSelectType(type && *type != dataBase_->GetStructure()->GetNoValueText() ? *type : String());
    if (values.Has(L"attribentityname")) attributeListCaption_ = values.Text(L"attribentityname");
    // Points into the loaded structure, so it is valid only as long as file_ keeps that structure.
    file_.listConfiguration = &instance;
    return Result::Ok;
}

Result CTNBConfig::BuildConfiguration() {
    if (!dataBase_->GetStructure()) return Result::NoStructure;
    ToEntityDa* roots = ConfigurationEntity(kRootEntity);
    if (!roots || !ConfigurationEntity(L"browseelement")) return Result::Incomplete;
    // Entities that already have a root of the same name keep it, so a repeated call adds roots
    // only for new ones.
    for (Entity* entity : dataBase_->ListEntities()) {
        const String name = dataBase_->GetEntityName(entity);
        if (!roots->GetInstanceByName(name) && !AddDefaultRoot(*roots, name)) return Result::Incomplete;
    }
    return Result::Ok;
}

String CTNBConfig::GetRootName() {
    // The first non-empty text wins: the name set or configured, the source name, then the
    // resource text. The result is stored, so a later change of the source name does not show
    // until the root name is emptied.
    if (file_.rootName.IsEmpty()) file_.rootName = dataBase_->GetSourceName();
    if (file_.rootName.IsEmpty()) file_.rootName = kit::LoadText(IDS_DATA_SOURCE);
    return file_.rootName;
}

bool CTNBConfig::IsNotSqlOrFilesStore() const {
    // Without a structure the answer is false too, so false does not prove an SQL or FILES store.
    if (!dataBase_->GetStructure()) return false;
    const String name = dataBase_->GetInterfaceNames();
    return name != L"SQL" && name != L"FILES";
}

int CTNBConfig::CountRootElements() const {
    const ToEntityDa* roots = ConfigurationEntity(kRootEntity);
    return roots ? static_cast<int>(roots->CountInstances()) : 0;
}

ToInstDa* CTNBConfig::GetRootElement(int index) const {
    return InstanceAt(ConfigurationEntity(kRootEntity), index);
}

int CTNBConfig::CountBrowseChildren(Element* element) const {
    return Values(element).Count(kChildren);
}

ToInstDa* CTNBConfig::GetBrowseChild(Element* element, int index) const {
    return Values(element).Reference(kChildren, index);
}

bool CTNBConfig::HasBrowseChildren(Element* element) const {
    return CountBrowseChildren(element) > 0 || IsElementAllAttributesRecursive(element);
}

String CTNBConfig::GetElementName(Element* element) const {
    return Values(element).Name(kName).value_or(String());
}

ValueType CTNBConfig::GetBrowseType(Element* element) const {
    return ValueTypeFromName(Values(element).Text(kType));
}

String CTNBConfig::GetRepresentedBy(Element* element) const {
    return Values(element).Name(L"representedby").value_or(String());
}

bool CTNBConfig::IsMetaInfoElement(Element* element) const {
    // No element counts as one with the option, here as in IsElementAllAttributesRecursive.
    return !element || Values(element).HasOption(kOptions, kShowMetaInfo);
}

bool CTNBConfig::IsElementAllAttributesRecursive(Element* element) const {
    return !element || Values(element).HasOption(kOptions, kAllAttributesRecursive);
}

int CTNBConfig::GetBrowseIcon(Element* element) const {
    // Two defaults: no element gives the instance image, an element without an icon value gives
    // none.
    return element ? Values(element).Integer(kIcon, image::kNone) : image::kInstance;
}

int CTNBConfig::GetBrowseOverlay(Element* element) const {
    return element ? Values(element).Integer(kOverlay, image::kNone) : image::kInstance;
}

int CTNBConfig::GetBrowseMetaIcon(Element* element) const {
    return Values(element).Integer(kMetaIcon, image::kNone);
}

int CTNBConfig::GetEntityIcon(Entity* entity) const {
    // Finds an element only for entities in the walk's reverse map. With allAttributesRecursive
    // that map is empty, so every entity gets the general image.
    Element* element = GetElementOfEntity(entity);
    return element ? GetBrowseIcon(element) : image::kEntity;
}

// The result is rebuilt when the store's serial has changed or walked_ was reset.
// BuildBrowseEntityList calls back into this object while walked_ may still be empty, so the
// methods it uses, such as IsSelectable and GetBrowseType, must not call Walked themselves, or the
// calls would never end.
const BrowseEntityList& CTNBConfig::Walked() const {
    if (walked_ && walkedStore_ == dataBase_->GetStoreSerial()) return *walked_;
    walkedStore_ = dataBase_->GetStoreSerial();
    if (file_.allAttributesRecursive) {
        // No element is walked here, so the element maps, the select element and the select path
        // stay empty.
        walked_.emplace().entities = dataBase_->ListEntities();
    } else {
        walked_ = BuildBrowseEntityList(*this, *dataBase_);
    }
    return *walked_;
}

std::vector<ToEntityDa*> CTNBConfig::GetFilterEntities() const {
    if (!file_.allAttributesRecursive) return GetBrowseEntities();
    Entity* entity = GetSelectEntity();
    return entity ? std::vector{entity} : std::vector<Entity*>();
}

ToEntityDa* CTNBConfig::GetSelectEntity() const {
    // A select type given by name takes precedence, and then no walk is needed.
    return file_.selectType.IsEmpty() ? Walked().selectEntity : dataBase_->GetEntityByName(file_.selectType);
}

ToEntityDa* CTNBConfig::GetEntityOfElement(Element* element) const {
    return Lookup(Walked().entityOfElement, element);
}

ToInstDa* CTNBConfig::GetElementOfEntity(Entity* entity) const {
    return Lookup(Walked().elementOfEntity, entity);
}

ToInstDa* CTNBConfig::GetParentInSelectPath(Element* element) const {
    const std::vector<Element*>& path = Walked().selectPath;
    const auto found = std::find(path.begin(), path.end(), element);
    // The path runs from the root down: in {r, a, b}, b gives a, a gives r, and r gives null. An
    // element that is not on the path gives null as well.
    return found == path.begin() || found == path.end() ? nullptr : *std::prev(found);
}

std::unique_ptr<AttribSelNode> CTNBConfig::BuildAttributeTree() const {
    return AttributeTreeBuilder(*this, *dataBase_, file_.listConfiguration).Build();
}

String CTNBConfig::StoredForm(const String& entityName) const {
    String name = entityName;
    // The buffer is changed in place, and taking the address of the first character needs a
    // non-empty string. Until ReadGlobalConfiguration has asked the store, caseSensitive is false
    // and names are lowered.
    if (!file_.caseSensitive && !name.IsEmpty()) CharLowerBuffW(&name[0], static_cast<DWORD>(name.Length()));
    return name;
}

void CTNBConfig::SetSelectType(const String& entityName) {
    file_.selectType = StoredForm(entityName);
    // The walk picks its select element through IsSelectable, which depends on this type, so the
    // old result no longer holds.
    walked_.reset();
}

bool CTNBConfig::IsOfType(const String& entityName, const String& type) const {
    // An empty type matches nothing, so without a mark type no node is markable.
    return !type.IsEmpty() &&
           dataBase_->IsKindOf(dataBase_->GetEntityByName(entityName), dataBase_->GetEntityByName(type));
}

bool CTNBConfig::IsSelectable(Element* element, const String& entityName) const {
    // Without a select type the element's own option decides and the entity name plays no part;
    // with one it is the other way round.
    if (file_.selectType.IsEmpty()) return Values(element).HasOption(kOptions, L"LIST_TYPE");
    return IsOfType(entityName, file_.selectType);
}

bool CTNBConfig::IsMarkable(const String& entityName, NodeKind kind) const {
    return (kind == NodeKind::Instance || multipleSelection_) && IsOfType(entityName, file_.markType);
}

void CTNBConfig::SetMaxData(int limit) {
    // A limit below 1 is ignored and the previous one stays.
    if (limit >= 1) maxData_.limit = limit;
}

}  // namespace gorq
