/*
 * Holds filters by entity, where a missing entry means no criteria; Set keeps to that rule, and
 * TakeOver restores it after editing entries in place. TakeFrom copies filters out of the entities
 * and ApplyTo writes them back, so changes in between touch only the set. Whether a criterion is
 * the entity's own or was carried along a reference is not stored but worked out from its
 * attribute name whenever it matters.
 */
#include "browser/filter/FilterSet.h"

#include <algorithm>

#include "data/access/EntityFilters.h"
#include "product/cache/ToEntityDa.h"

namespace gorq {

using Quellbase::ToEntityDa;
using Quellbase::ToFilterDa;
using Quellbase::ToSelectCriterionDa;

namespace {

// A dot alone does not tell: the name of an attribute may hold one too.
bool IsPropagated(const ToEntityDa& entity, const ToSelectCriterionDa& criterion) {
    // "Ref.Name" counts as propagated unless the entity itself has an attribute with that whole
    // name.
    return criterion.ReachesThroughReference() && !entity.DoesAttributeExist(criterion.GetAttributeName());
}

// Texts are compared through their views, character by character, rather than with String's own
// ==. A text never equals a value of another type.
bool AreSame(const Quellbase::ToValueDa& a, const Quellbase::ToValueDa& b) {
    const auto* text = std::get_if<hv::vek::String>(&a);
    const auto* otherText = std::get_if<hv::vek::String>(&b);
    if (text || otherText) return text && otherText && text->View() == otherText->View();
    return a == b;
}

bool AreSame(const ToSelectCriterionDa& a, const ToSelectCriterionDa& b) {
    return a.GetAttributeName().View() == b.GetAttributeName().View() && a.GetOperator() == b.GetOperator() &&
           AreSame(a.GetValue(), b.GetValue()) && a.GetCaseSensitivity() == b.GetCaseSensitivity() &&
           a.GetWildcards() == b.GetWildcards();
}

bool AreSame(const Quellbase::FilterElementDa& a, const Quellbase::FilterElementDa& b) {
    const auto* criterion = std::get_if<ToSelectCriterionDa>(&a);
    const auto* otherCriterion = std::get_if<ToSelectCriterionDa>(&b);
    if (criterion || otherCriterion)
        return criterion && otherCriterion && AreSame(*criterion, *otherCriterion);
    // Reached only when neither side is a criterion, so both hold a token.
    return std::get<Quellbase::FilterTokenDa>(a) == std::get<Quellbase::FilterTokenDa>(b);
}

// Compares tokens too, so the same criteria grouped differently are not the same filter. Filters
// of different length are unequal.
bool AreSame(const ToFilterDa& a, const ToFilterDa& b) {
    const auto elements = a.GetFilterElements();
    const auto others = b.GetFilterElements();
    return std::equal(elements.begin(), elements.end(), others.begin(), others.end(),
                      [](const auto& element, const auto& other) { return AreSame(element, other); });
}

}  // namespace

// Rebuilds the filter from its criteria alone, which leaves no empty brackets or dangling
// connectives behind: "A = 1 And ( Ref.B = 2 )" becomes "A = 1". Grouping among the entity's own
// criteria is not kept either.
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

// The reference to a stored filter is good only until that entry is erased, and its content
// changes with the next Set for the entity.
const ToFilterDa& FilterSet::Of(Entity* entity) const {
    static const Filter none;
    const auto found = filters_.find(entity);
    return found == filters_.end() ? none : found->second;
}

// HasCriteria and AnyCriteria look only at whether entries exist, so an empty filter has to remove
// its entry.
void FilterSet::Set(Entity* entity, Filter filter) {
    if (filter.CountSelectCriterions() > 0) {
        filters_[entity] = std::move(filter);
    } else {
        filters_.erase(entity);
    }
}

void FilterSet::TakeOver(const FilterSet& other, const std::vector<Entity*>& entities) {
    for (auto& [entity, filter] : filters_) filter = StripPropagatedCriteria(*entity, filter);
    // The loop above writes past Set, so filters that held nothing but propagated criteria are now
    // empty and must go.
    std::erase_if(filters_, [](const auto& entry) { return entry.second.CountSelectCriterions() == 0; });
    for (Entity* entity : entities) Set(entity, other.Of(entity));
}

// Entities without an entry are given the empty filter, which replaces whatever they had.
void FilterSet::ApplyTo(const std::vector<Entity*>& entities) const {
    for (Entity* entity : entities) ReplaceFilter(*entity, Of(entity));
}

bool FilterSet::AnyCriteriaFor(const std::vector<Entity*>& entities) const {
    return std::any_of(filters_.begin(), filters_.end(), [&](const auto& entry) {
        return std::any_of(entities.begin(), entities.end(), [&](const Entity* entity) {
            // Null entities are passed over here, whereas TakeFrom and ApplyTo dereference each
            // one.
            return entity && (entity->IsKindOf(entry.first) || entry.first->IsKindOf(entity));
        });
    });
}

bool FilterSet::operator==(const FilterSet& other) const {
    // With equal sizes, finding every entry of this set in the other is enough; the other can have
    // none left over.
    return filters_.size() == other.filters_.size() &&
           std::all_of(filters_.begin(), filters_.end(), [&](const auto& entry) {
               return other.HasCriteria(entry.first) && AreSame(entry.second, other.Of(entry.first));
           });
}

bool FilterSet::AnyCombined() const {
    for (const auto& [entity, filter] : filters_) {
        for (const ToSelectCriterionDa* criterion : filter.GetSelectCriterions()) {
            if (IsPropagated(*entity, *criterion)) return true;
        }
    }
    return false;
}

// Changes carried criteria along with the entities' own.
void FilterSet::SetCaseSensitivity(bool caseSensitive) {
    for (auto& entry : filters_) {
        for (ToSelectCriterionDa* criterion : entry.second.GetSelectCriterions())
            criterion->SetCaseSensitivity(caseSensitive);
    }
}

}  // namespace gorq
