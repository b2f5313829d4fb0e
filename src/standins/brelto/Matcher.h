#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "product/cache/ToFilterDa.h"
#include "standins/brelto/Comparison.h"

namespace standins {

class Entity;
class Instance;

// Evaluates a validated filter. All its criteria must hold, and those that reach through the same
// reference must hold for one and the same target. It remembers what it found, so it must be dropped
// when any value changes.
class Matcher {
public:
    Matcher() = default;
    explicit Matcher(const Quellbase::ToFilterDa& filter);

    // Nothing when the instance's entity lacks one of the attributes.
    std::optional<bool> Matches(const Instance& instance);

private:
    // The criteria, resolved for one entity. The numbers are positions of attributes.
    struct Plan {
        std::vector<std::pair<std::uint32_t, Comparison>> comparisons;
        std::map<std::uint32_t, std::unique_ptr<Matcher>> references;
    };

    std::optional<Plan> MakePlan(const Entity& entity) const;
    bool MatchesAnyTarget(const Instance& instance, std::uint32_t reference);

    std::vector<Quellbase::ToSelectCriterionDa> criteria_;
    std::unordered_map<const Entity*, std::optional<Plan>> plans_;
    // Many instances share a target, and paths may run in circles: each target is judged once.
    std::unordered_map<const Instance*, bool> verdicts_;
};

}  // namespace standins
