#pragma once

#include <compare>
#include <optional>
#include <span>

#include "product/cache/ToSelectCriterionDa.h"
#include "standins/brelto/Content.h"
#include "standins/brelto/Pattern.h"

namespace standins {

class Instance;

// A criterion, prepared for an attribute of one type.
class Comparison {
public:
    // Nothing when the operand cannot be compared with that type.
    static std::optional<Comparison> Make(const Quellbase::ToSelectCriterionDa& criterion, ValueTypeDa type);

    // Whether one of the values satisfies the criterion; for the two negations, whether there are
    // values and none satisfies the opposite.
    bool Holds(const Instance& instance, std::span<const Cell> cells) const;

private:
    Comparison() = default;

    bool Satisfies(const Instance& instance, const Cell& cell) const;
    bool Accepts(std::partial_ordering order) const;

    Quellbase::OperatorDa operator_{};
    bool caseSensitive_ = false;
    // Values are matched against the pattern when there is one, else ordered against the operand.
    std::optional<Pattern> pattern_;
    Value operand_;
};

}  // namespace standins
