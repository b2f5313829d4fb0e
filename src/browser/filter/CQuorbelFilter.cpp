#include "browser/filter/CQuorbelFilter.h"

#include <algorithm>

#include "browser/filter/FilterPropagation.h"
#include "data/access/CDataBaseIF.h"
#include "data/access/EntityFilters.h"
#include "data/config/ITNBConfig.h"

namespace gorq {

using Quellbase::ToFilterDa;

namespace {

ToFilterDa CombineWithEntityFilter(ToFilterDa search, const ToFilterDa& entityFilter) {
    if (search.CountFilterElements() > 0 && entityFilter.CountFilterElements() > 0) {
        search.AddFilterElement(Quellbase::FilterTokenDa::And);
    }
    for (const Quellbase::FilterElementDa& element : entityFilter.GetFilterElements())
        search.AddFilterElement(element);
    return search;
}

}  // namespace

void CQuorbelFilter::TakeFromEntities() {
    filters_ = {FilterSet::TakeFrom(config_.GetBrowseEntities()),
                FilterSet::TakeFrom(config_.GetFilterEntities())};
}

void CQuorbelFilter::Connect() {
    TakeFromEntities();
    active_ = filters_.entities.AnyCriteria();
}

void CQuorbelFilter::ApplyToEntities(bool on) {
    if (on && !filters_.unsaved) LoadFilters();
    active_ = on;
    dataBase_.RemoveFilter();
    if (on) filters_.entities.ApplyTo(config_.GetBrowseEntities());
}

void CQuorbelFilter::SetFilterFileName(const hv::vek::String& fileName) {
    if (dataBase_.GetFilterFile().IsEmpty() != fileName.IsEmpty()) active_ = !fileName.IsEmpty();
    dataBase_.SetFilterFile(fileName);
}

Result CQuorbelFilter::LoadFilters() {
    const Result result = dataBase_.LoadSaveFilters(true);
    if (result == Result::Ok) TakeFromEntities();
    return result;
}

Result CQuorbelFilter::LoadFilterFile(CriteriaDraft& draft) {
    const FilterSnapshot inForce = dataBase_.SnapshotFilters();
    const Result result = LoadFilters();
    inForce.Restore();
    if (result == Result::Ok) draft.SetFilters(filters_.entities);
    return result;
}

CriteriaDraft CQuorbelFilter::DraftFilters() const {
    const bool known = filters_.entities.AnyCriteria() || filters_.unsaved;
    CriteriaDraft draft(config_, dataBase_, config_.GetBrowseEntities(),
                        known ? filters_.entities : PeekAtFile());
    // Criteria that have no entity to reach leave no trace of the choice in the filters.
    draft.SetCombined(combine_ || draft.IsCombined());
    return draft;
}

// The data cache loads filters only by putting them in force.
FilterSet CQuorbelFilter::PeekAtFile() const {
    const FilterSnapshot inForce = dataBase_.SnapshotFilters();
    if (dataBase_.LoadSaveFilters(true) != Result::Ok) return {};
    FilterSet filters = FilterSet::TakeFrom(config_.GetBrowseEntities());
    inForce.Restore();
    return filters;
}

void CQuorbelFilter::PrepareEntityFilters(const CriteriaDraft& draft) {
    combine_ = draft.IsCombined();
    filters_.entities = draft.GetFilters();
    if (combine_) PropagateFilters(config_, dataBase_, filters_.entities);
    SaveFilterFile();
}

// The data cache saves the filters that are in force.
void CQuorbelFilter::SaveFilterFile() {
    const FilterSnapshot inForce = dataBase_.SnapshotFilters();
    filters_.entities.ApplyTo(dataBase_.ListEntities());
    filters_.unsaved = dataBase_.LoadSaveFilters(false) == Result::FilterFileFailed;
    inForce.Restore();
}

CriteriaDraft CQuorbelFilter::DraftSearch() const {
    return {config_, dataBase_, config_.GetFilterEntities(), filters_.search};
}

void CQuorbelFilter::PrepareSearchFilters(const CriteriaDraft& draft) {
    filters_.search = draft.GetFilters();

    const std::vector<ITNBConfig::Entity*> entities = config_.GetFilterEntities();
    ITNBConfig::Entity* selectEntity = config_.GetSelectEntity();
    if (std::find(entities.begin(), entities.end(), selectEntity) == entities.end()) return;

    FilterSet effective = filters_.search;
    if (active_) {
        for (ITNBConfig::Entity* entity : entities) {
            effective.Set(entity,
                          CombineWithEntityFilter(effective.Of(entity), filters_.entities.Of(entity)));
        }
    }
    if (combine_) PropagateToSelectEntity(config_, dataBase_, effective);
    filters_.combined = effective.Of(selectEntity);
}

}  // namespace gorq
