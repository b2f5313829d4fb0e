/*
 * Swaps entity filters and puts them back along one path, on which a filter without elements means
 * removal and any other is set and judged by its return code. Snapshots hold their own filter
 * copies beside plain pointers to the entities.
 */
#include "data/access/EntityFilters.h"

#include "product/cache/ToEntityDa.h"

namespace gorq {

using Quellbase::ToEntityDa;
using Quellbase::ToFilterDa;

namespace {

bool TrySetFilter(ToEntityDa& entity, const ToFilterDa& filter) {
    if (filter.CountFilterElements() > 0) return entity.SetFilter(filter) == Quellbase::cErrCodeDa::Ok;
    entity.RemoveFilter();
    return true;
}

}  // namespace

void ReplaceFilter(ToEntityDa& entity, const ToFilterDa& filter) {
    if (!TrySetFilter(entity, filter)) entity.RemoveFilter();
}

ToFilterDa CopyFilter(const ToEntityDa& entity) {
    return entity.GetFilterCopy().value_or(ToFilterDa());
}

FilterSnapshot::FilterSnapshot(const std::vector<ToEntityDa*>& entities) {
    filters_.reserve(entities.size());
    for (ToEntityDa* entity : entities) filters_.emplace_back(entity, CopyFilter(*entity));
}

void FilterSnapshot::Restore() const {
    for (const auto& [entity, filter] : filters_) ReplaceFilter(*entity, filter);
}

// saved_ is declared before applied_, so the old filter is copied before the new one is set.
ScopedEntityFilter::ScopedEntityFilter(ToEntityDa& entity, const ToFilterDa& filter)
    : saved_({&entity}), applied_(TrySetFilter(entity, filter)) {}

}  // namespace gorq
