/*
 * Holds an editable copy of the filters between the filter model and a dialog. SetFilters fills it
 * with the entities' own criteria, ListEntities and ListRows turn it into texts for display, and
 * Commit turns edited rows back into one entity's filter. Nothing reaches the store's entities
 * from here; the caller collects the result through GetFilters. Attribute names are shown as the
 * data base lists them but stored in criteria under the store's names, so each comparison converts
 * first.
 */
#include "browser/filter/CriteriaDraft.h"

#include "browser/filter/CriterionText.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "kit/ole/ComPtr.h"
#include "product/cache/ToEntityDa.h"
#include "product/cache/ToStructureDa.h"
#include "product/core/IStore.h"
#include "product/core/IStoreEx.h"

namespace gorq {

using hv::vek::String;
using Quellbase::ToFilterDa;
using Quellbase::ToSelectCriterionDa;

namespace {

bool CanBeCompared(ValueType type) {
    return type != ValueType::None && type != ValueType::Reference && type != ValueType::Blob;
}

// Where the store tells names apart by case, two attributes must not share a criterion.
std::vector<const ToSelectCriterionDa*> GetCriteriaOfAttribute(const Quellbase::ToEntityDa& entity,
                                                               const ToFilterDa& filter,
                                                               const String& storeName) {
    // The entity's structure decides whether two names are equal: where case counts, a criterion
    // on "Size" does not turn up under "size".
    std::vector<const ToSelectCriterionDa*> criteria = filter.GetSelectCriterions();
    std::erase_if(criteria, [&](const ToSelectCriterionDa* criterion) {
        return !entity.GetStructure().AreStringsEqual(criterion->GetAttributeName(), storeName);
    });
    return criteria;
}

// A store that does not offer IStoreEx counts as case sensitive.
bool GetDefaultCaseSensitivity(const CDataBaseIF& dataBase) {
    const auto store = kit::Query<hv::orq::IStoreEx>(dataBase.GetSourceInterface().Get());
    return !store || store->GetDefaultCaseSensitivity();
}

}  // namespace

CriteriaDraft::CriteriaDraft(const ITNBConfig& config, const CDataBaseIF& dataBase,
                             std::vector<Entity*> entities, const FilterSet& filters)
    : config_(config),
      dataBase_(dataBase),
      entities_(std::move(entities)),
      selectEntity_(config.GetSelectEntity()) {
    SetFilters(filters);
}

void CriteriaDraft::SetFilters(const FilterSet& filters) {
    // Read from the filters as given, since the loop below keeps only what is left of each after
    // stripping.
    combined_ = filters.AnyCombined();
    filters_ = {};
    for (Entity* entity : entities_)
        filters_.Set(entity, StripPropagatedCriteria(*entity, filters.Of(entity)));
}

// The draft has one setting for all its criteria, so the first one found, in the order of the
// entities, speaks for the rest.
bool CriteriaDraft::ReadCaseSensitivity() const {
    for (Entity* entity : entities_) {
        const auto criteria = filters_.Of(entity).GetSelectCriterions();
        if (!criteria.empty()) return criteria.front()->GetCaseSensitivity();
    }
    return GetDefaultCaseSensitivity(dataBase_);
}

std::vector<CriteriaDraft::Entity*> CriteriaDraft::ListEntities(bool extended) const {
    std::vector<Entity*> listed = entities_;
    // Without a select entity there is nothing to reduce by, and the full list is given even if
    // extended is false.
    if (!extended && selectEntity_) {
        std::erase_if(listed, [this](Entity* entity) {
            return !entity->IsKindOf(selectEntity_) && !filters_.HasCriteria(entity);
        });
    }
    return listed;
}

EntityRow CriteriaDraft::Describe(Entity* entity) const {
    return {.text = std::wstring(dataBase_.GetEntityName(entity)),
            .image = config_.GetEntityIcon(entity),
            .listed = entity->IsKindOf(selectEntity_),
            .inUse = filters_.HasCriteria(entity)};
}

// The configuration may name the representing attribute either as it is displayed or as the store
// calls it, so both forms are tried. If it names none, the attribute that the store calls "name"
// takes the part.
bool CriteriaDraft::RepresentsInstances(Entity* entity, const String& attribute) const {
    const Quellbase::ToStructureDa& structure = entity->GetStructure();
    const String representedBy = config_.GetRepresentedBy(config_.GetElementOfEntity(entity));
    const String storeName = dataBase_.ToStoreAttributeName(entity, attribute);
    if (representedBy.IsEmpty()) return structure.AreStringsEqual(storeName, L"name");
    return structure.AreStringsEqual(representedBy, attribute) ||
           structure.AreStringsEqual(representedBy, storeName);
}

std::vector<CriterionRow> CriteriaDraft::ListRows(Entity* entity, bool extended) const {
    std::vector<CriterionRow> rows;
    for (const AttributeEntry& attribute : dataBase_.ListAttributes(entity)) {
        if (!CanBeCompared(attribute.type)) continue;
        const String storeName = dataBase_.ToStoreAttributeName(entity, attribute.name);
        const auto criteria = GetCriteriaOfAttribute(*entity, filters_.Of(entity), storeName);
        // Criteria of one attribute stay apart: ">= 5" and "<= 9" on the same attribute give two
        // rows, and Commit makes two criteria of them again.
        for (const ToSelectCriterionDa* criterion : criteria) {
            rows.push_back({std::wstring(attribute.name), attribute.type,
                            GetOperatorText(criterion->GetOperator()),
                            FormatOperand(criterion->GetValue(), attribute.type)});
        }
        // An attribute without criteria gets one row with empty texts, which Commit passes over
        // until the user fills in both.
        if (criteria.empty() && (extended || RepresentsInstances(entity, attribute.name)))
            rows.push_back({std::wstring(attribute.name), attribute.type});
    }
    return rows;
}

// Replaces the entity's whole filter, so the rows must be all of its rows and not just the changed
// ones. If row 0 has no operand, row 1 asks an integer for "< abc" and row 2 for "< 7", the filter
// gets row 2 alone and the result is 1: row 0 is incomplete, not invalid.
std::optional<std::size_t> CriteriaDraft::Commit(Entity* entity, const std::vector<CriterionRow>& rows) {
    ToFilterDa filter;
    std::optional<std::size_t> firstInvalid;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const CriterionRow& row = rows[index];
        const auto op = FindOperator(row.operatorText);
        if (!op || row.operand.empty()) continue;
        if (auto value = ParseOperand(row.operand, *op, row.type)) {
            filter.AddCriterion(
                {dataBase_.ToStoreAttributeName(entity, String(row.attribute)), *op, std::move(*value)});
        } else if (!firstInvalid) {
            firstInvalid = index;
        }
    }
    // The entity judges the filter as a whole, so one that it does not accept loses all its
    // criteria. The position returned tells only of operands that could not be converted.
    if (entity->Validate(filter) != Quellbase::cErrCodeDa::Ok) filter.Reset();
    filters_.Set(entity, std::move(filter));
    return firstInvalid;
}

}  // namespace gorq
