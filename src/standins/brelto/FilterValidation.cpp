/*
 * Judges a filter against the schema alone, without looking at instances. One pass over the
 * elements checks their order; then each criterion is checked by a search over pairs of entity and
 * remaining path, which follows references to their targets. A filter is valid when both checks
 * pass.
 */
#include "standins/brelto/FilterValidation.h"

#include <algorithm>
#include <set>
#include <utility>

#include "standins/brelto/AttributePath.h"
#include "standins/brelto/Entity.h"

namespace standins {
namespace {

using Quellbase::FilterTokenDa;
using Quellbase::OperatorDa;
using Quellbase::ToEntityDa;

// Evaluation recurses once for every reference in a path.
constexpr std::ptrdiff_t kMostDots = 64;

// Criteria and groups alternate with And, and every group is closed.
bool IsWellFormed(const Quellbase::ToFilterDa& filter) {
    // True when the last element completed an operand, so that only And or a closing may follow.
    bool afterOperand = false;
    std::size_t openGroups = 0;
    for (const Quellbase::FilterElementDa& element : filter.GetFilterElements()) {
        const auto* token = std::get_if<FilterTokenDa>(&element);
        const bool opens = token && *token == FilterTokenDa::OpenGroup;
        const bool closes = token && *token == FilterTokenDa::CloseGroup;
        // A criterion or an opening needs afterOperand to be false, And or a closing needs it to
        // be true. So "A And ( B )" passes, "A B" fails at B, and "( )" fails at the closing.
        if (afterOperand == (opens || !token) || (closes && openGroups == 0)) return false;
        if (opens) ++openGroups;
        if (closes) --openGroups;
        afterOperand = closes || !token;
    }
    // A trailing And leaves afterOperand false and is refused here; a filter without elements is
    // valid.
    return openGroups == 0 && (afterOperand || filter.CountFilterElements() == 0);
}

// Whether the criterion can be applied along some chain of entities. A reference may lead to any of its
// targets and to the entities derived from them.
bool Fits(const Quellbase::ToSelectCriterionDa& criterion, const Entity& start) {
    const std::wstring_view path = criterion.GetAttributeName();
    if (std::count(path.begin(), path.end(), L'.') > kMostDots) return false;

    using Place = std::pair<const ToEntityDa*, std::wstring_view>;
    std::vector<Place> pending{{&start, path}};
    // Several references can lead to the same entity with the same rest of the path; examining
    // each pair once keeps the work from multiplying with the routes.
    std::set<Place> seen;
    while (!pending.empty()) {
        const Place place = pending.back();
        pending.pop_back();
        if (!seen.insert(place).second) continue;
        const auto& entity = static_cast<const Entity&>(*place.first);
        // The start is taken as it is; derived entities come into play only once a reference has
        // been followed.
        if (place.second != path) {
            for (const ToEntityDa* derived : entity.GetSubEntities())
                pending.emplace_back(derived, place.second);
        }
        const std::optional<PathStep> step = FirstStep(entity, place.second);
        if (!step) continue;
        const Quellbase::ToAttributeDa& attribute = entity.GetAttributes()[step->attribute];
        // One fitting route is enough. If no comparison can be made for this attribute's type, the
        // other pending places are still tried.
        if (step->rest.empty() && Comparison::Make(criterion, attribute.type)) return true;
        for (const ToEntityDa* target : attribute.targets) pending.emplace_back(target, step->rest);
    }
    return false;
}

}  // namespace

bool IsKnownOperator(OperatorDa op) {
    // The range test relies on the order in which the enumerators are declared.
    return (op >= OperatorDa::Equal && op <= OperatorDa::DoesNotContain) || op == OperatorDa::Like;
}

cErrCodeDa ValidateFilter(const Quellbase::ToFilterDa& filter, const Entity& entity) {
    const auto criteria = filter.GetSelectCriterions();
    const bool valid =
        IsWellFormed(filter) && std::all_of(criteria.begin(), criteria.end(),
                                            [&](const auto* criterion) { return Fits(*criterion, entity); });
    return valid ? cErrCodeDa::Ok : cErrCodeDa::InvalidFilter;
}

}  // namespace standins
