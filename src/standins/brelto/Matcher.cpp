/*
 * Evaluates a filter by resolving its criteria once for each entity it meets. Criteria on the
 * entity's own attributes become comparisons; those that go through a reference move, shortened,
 * into a nested matcher for that reference. Matches and MatchesAnyTarget then call each other down
 * the path, one matcher deeper at each reference.
 */
#include "standins/brelto/Matcher.h"

#include "standins/brelto/AttributePath.h"
#include "standins/brelto/Entity.h"
#include "standins/brelto/FilterValidation.h"

namespace standins {

Matcher::Matcher(const Quellbase::ToFilterDa& filter) {
    for (const auto* criterion : filter.GetSelectCriterions()) {
        // A criterion left out here does not restrict the result; with none left, each instance
        // matches.
        if (IsKnownOperator(criterion->GetOperator())) criteria_.push_back(*criterion);
    }
}

std::optional<bool> Matcher::Matches(const Instance& instance) {
    // An entity that lacks an attribute keeps its empty entry, so the failed resolution is not
    // repeated.
    const auto [known, isNew] = plans_.try_emplace(&instance.Owner());
    std::optional<Plan>& plan = known->second;
    if (isNew) plan = MakePlan(instance.Owner());
    if (!plan) return std::nullopt;

    for (const auto& [attribute, comparison] : plan->comparisons) {
        if (!comparison.Holds(instance, instance.Cells(attribute))) return false;
    }
    for (const auto& [reference, matcher] : plan->references) {
        if (!matcher->MatchesAnyTarget(instance, reference)) return false;
    }
    return true;
}

bool Matcher::MatchesAnyTarget(const Instance& instance, std::uint32_t reference) {
    for (const Cell& cell : instance.Cells(reference)) {
        const Instance* target = instance.TargetOf(cell);
        if (!target) continue;
        const auto [verdict, isNew] = verdicts_.try_emplace(target);
        // A target that lacks an attribute counts as no match. Matches adds nothing to this
        // matcher's verdicts_, so the iterator stays valid.
        if (isNew) verdict->second = Matches(*target).value_or(false);
        if (verdict->second) return true;
    }
    return false;
}

std::optional<Matcher::Plan> Matcher::MakePlan(const Entity& entity) const {
    Plan plan;
    for (const Quellbase::ToSelectCriterionDa& criterion : criteria_) {
        const std::optional<PathStep> step = FirstStep(entity, criterion.GetAttributeName());
        if (!step) return std::nullopt;
        if (step->rest.empty()) {
            auto comparison = Comparison::Make(criterion, entity.GetAttributes()[step->attribute].type);
            if (!comparison) return std::nullopt;
            plan.comparisons.emplace_back(step->attribute, std::move(*comparison));
        } else {
            // If owner is a reference, "owner.name" and "owner.age" share one matcher with the
            // criteria "name" and "age". Only the copied criterion gets the shorter path.
            std::unique_ptr<Matcher>& onward = plan.references[step->attribute];
            if (!onward) onward = std::make_unique<Matcher>();
            onward->criteria_.emplace_back(criterion).SetAttributeName(String(step->rest));
        }
    }
    return plan;
}

}  // namespace standins
