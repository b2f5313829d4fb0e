#include "browser/filter/CQuorbelFilter.h"

#include <windows.h>

#include <algorithm>

#include "browser/filter/FilterPropagation.h"
#include "data/access/CDataBaseIF.h"
#include "data/access/EntityFilters.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/FileStatus.h"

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
    filters_ = {FilterSet::TakeFrom(dataBase_.ListEntities()),
                FilterSet::TakeFrom(config_.GetFilterEntities())};
}

void CQuorbelFilter::Connect() {
    TakeFromEntities();
    active_ = HasCriteriaToApply();
    // A file named before may hold another store's filters, which this one must not write over.
    fileRefused_ = false;
    if (!dataBase_.GetFilterFile().IsEmpty()) PeekAtFile();
}

// The data cache has taken off the filters that the store no longer takes. Criteria that are not in the file
// yet stay, and so do the filters in force while the file is fine.
void CQuorbelFilter::CheckAfterRefresh() {
    if (!dataBase_.GetStructure() || filters_.unsaved || dataBase_.GetFilterFile().IsEmpty()) return;
    const bool refusedBefore = fileRefused_;
    PeekAtFile();
    if (!fileRefused_ || refusedBefore) return;
    filters_.entities = {};
    PutInForce(active_);
}

void CQuorbelFilter::ApplyToEntities(bool on) {
    if (on && !filters_.unsaved) LoadFilters();
    PutInForce(on);
}

// The entities that the dialog does not list, such as those derived from a browsed one, keep their filters
// too. A file named gives the filter all that it has to filter with; without one the switch stays the host's.
void CQuorbelFilter::PutInForce(bool on) {
    active_ = on && (HasCriteriaToApply() || dataBase_.GetFilterFile().IsEmpty());
    dataBase_.RemoveFilter();
    if (active_) filters_.entities.ApplyTo(dataBase_.ListEntities());
}

bool CQuorbelFilter::HasCriteriaToApply() const {
    return filters_.entities.AnyCriteriaFor(config_.GetBrowseEntities());
}

void CQuorbelFilter::SetFilterFileName(const hv::vek::String& fileName) {
    if (dataBase_.GetFilterFile().IsEmpty() != fileName.IsEmpty()) active_ = !fileName.IsEmpty();
    dataBase_.SetFilterFile(fileName);
    fileRefused_ = false;
}

Result CQuorbelFilter::UseFilterFile(const hv::vek::String& fileName) {
    SetFilterFileName(fileName);
    const Result result = LoadFilters();
    // The filters of the file named before are not this file's.
    if (fileRefused_) {
        filters_.entities = {};
        filters_.unsaved = false;
    }
    PutInForce(active_);
    return result;
}

// A file that is not there yet is no refusal: it is going to be written.
Result CQuorbelFilter::ReadFile() {
    const Result result = dataBase_.LoadSaveFilters(true);
    fileRefused_ = result == Result::FilterFileFailed &&
                   kit::GetFileStatus(std::wstring(dataBase_.GetFilterFile())).has_value();
    return result;
}

Result CQuorbelFilter::LoadFilters() {
    const Result result = ReadFile();
    if (result == Result::Ok) {
        filters_.entities = FilterSet::TakeFrom(dataBase_.ListEntities());
        filters_.unsaved = false;
    }
    return result;
}

Result CQuorbelFilter::LoadFilterFile(CriteriaDraft& draft) {
    const FilterSnapshot inForce = dataBase_.SnapshotFilters();
    const Result result = LoadFilters();
    inForce.Restore();
    if (result == Result::Ok) draft.SetFilters(filters_.entities);
    return result;
}

CQuorbelFilter::FileChoice CQuorbelFilter::GetFileChoice() const {
    return {dataBase_.GetFilterFile(), filters_.entities, filters_.unsaved, fileRefused_, active_};
}

void CQuorbelFilter::RestoreFileChoice(const FileChoice& choice) {
    dataBase_.SetFilterFile(choice.fileName);
    filters_.entities = choice.entities;
    filters_.unsaved = choice.unsaved;
    fileRefused_ = choice.refused;
    active_ = choice.active;
}

CriteriaDraft CQuorbelFilter::DraftFilters() {
    const bool known = filters_.entities.AnyCriteria() || filters_.unsaved;
    CriteriaDraft draft(config_, dataBase_, config_.GetBrowseEntities(),
                        known ? filters_.entities : PeekAtFile());
    // Criteria that have no entity to reach leave no trace of the choice in the filters.
    draft.SetCombined(combine_ || draft.IsCombined());
    return draft;
}

// The data cache loads filters only by putting them in force.
FilterSet CQuorbelFilter::PeekAtFile() {
    const FilterSnapshot inForce = dataBase_.SnapshotFilters();
    if (ReadFile() != Result::Ok) return {};
    FilterSet filters = FilterSet::TakeFrom(dataBase_.ListEntities());
    inForce.Restore();
    return filters;
}

Result CQuorbelFilter::PrepareEntityFilters(const CriteriaDraft& draft, bool edited) {
    combine_ = draft.IsCombined();
    filters_.entities.TakeOver(draft.GetFilters(), config_.GetBrowseEntities());
    if (combine_) PropagateFilters(config_, dataBase_, filters_.entities);
    // Another control or program may have written the file since the dialog read it.
    if (!edited && !filters_.unsaved && !fileRefused_) return Result::Ok;
    return SaveFilterFile();
}

// The data cache saves the filters that are in force. What is not written stays here, ahead of the file.
Result CQuorbelFilter::SaveFilterFile() {
    Result result = Result::FilterFileFailed;
    if (!fileRefused_) {
        const FilterSnapshot inForce = dataBase_.SnapshotFilters();
        filters_.entities.ApplyTo(dataBase_.ListEntities());
        result = dataBase_.LoadSaveFilters(false);
        inForce.Restore();
    }
    filters_.unsaved = result == Result::FilterFileFailed;
    return result;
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
