#include "browser/filter/FilterSet.h"

#include "data/access/EntityFilters.h"
#include "product/cache/ToEntityDa.h"

namespace gorq {

using Quellbase::ToEntityDa;
using Quellbase::ToFilterDa;
using Quellbase::ToSelectCriterionDa;

namespace {

// A dot alone does not tell: the name of an attribute may hold one too.
bool IsPropagated(const ToEntityDa& entity, const ToSelectCriterionDa& criterion) {
    return criterion.ReachesThroughReference() && !entity.DoesAttributeExist(criterion.GetAttributeName());
}

}  // namespace

ToFilterDa StripPropagatedCriteria(const ToEntityDa& entity, const ToFilterDa& filter) {
    ToFilterDa own;
    for (const ToSelectCriterionDa* criterion : filter.GetSelectCriterions()) {
        if (!IsPropagated(entity, *criterion)) own.AddCriterion(*criterion);
    }
    return own;
}

FilterSet FilterSet::TakeFrom(const std::vector<Entity*>& entities) {
    FilterSet taken;
    for (Entity* entity : entities) taken.Set(entity, CopyFilter(*entity));
    return taken;
}

const ToFilterDa& FilterSet::Of(Entity* entity) const {
    static const Filter none;
    const auto found = filters_.find(entity);
    return found == filters_.end() ? none : found->second;
}

void FilterSet::Set(Entity* entity, Filter filter) {
    if (filter.CountSelectCriterions() > 0) {
        filters_[entity] = std::move(filter);
    } else {
        filters_.erase(entity);
    }
}

void FilterSet::ApplyTo(const std::vector<Entity*>& entities) const {
    for (Entity* entity : entities) ReplaceFilter(*entity, Of(entity));
}

bool FilterSet::AnyCombined() const {
    for (const auto& [entity, filter] : filters_) {
        for (const ToSelectCriterionDa* criterion : filter.GetSelectCriterions()) {
            if (IsPropagated(*entity, *criterion)) return true;
        }
    }
    return false;
}

void FilterSet::SetCaseSensitivity(bool caseSensitive) {
    for (auto& entry : filters_) {
        for (ToSelectCriterionDa* criterion : entry.second.GetSelectCriterions())
            criterion->SetCaseSensitivity(caseSensitive);
    }
}

}  // namespace gorq
