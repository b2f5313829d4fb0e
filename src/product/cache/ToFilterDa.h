#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "product/cache/ToSelectCriterionDa.h"

namespace Quellbase {

enum class FilterTokenDa { And = 1, OpenGroup = 4, CloseGroup = 5 };

using FilterElementDa = std::variant<ToSelectCriterionDa, FilterTokenDa>;

// Criteria joined by And, in groups or not. A plain value: copy and edit it freely.
// ToEntityDa validates and evaluates it.
class ToFilterDa {
public:
    void Reset() { elements_.clear(); }
    void AddFilterElement(FilterElementDa element) { elements_.push_back(std::move(element)); }

    // Appends a criterion, joined by And to what is there.
    void AddCriterion(ToSelectCriterionDa criterion) {
        if (!elements_.empty()) elements_.emplace_back(FilterTokenDa::And);
        elements_.emplace_back(std::move(criterion));
    }

    std::span<const FilterElementDa> GetFilterElements() const { return elements_; }
    std::size_t CountFilterElements() const { return elements_.size(); }

    // The criteria in order; the pointers last until the filter's elements change.
    std::vector<ToSelectCriterionDa*> GetSelectCriterions() {
        return CriteriaOf<ToSelectCriterionDa>(elements_);
    }
    std::vector<const ToSelectCriterionDa*> GetSelectCriterions() const {
        return CriteriaOf<const ToSelectCriterionDa>(elements_);
    }
    std::size_t CountSelectCriterions() const { return GetSelectCriterions().size(); }

    // Whether it holds criteria on referenced entities.
    bool IsCombined() const {
        const auto criteria = GetSelectCriterions();
        return std::any_of(criteria.begin(), criteria.end(),
                           [](const auto* criterion) { return criterion->ReachesThroughReference(); });
    }

private:
    template <class Criterion, class Elements>
    static std::vector<Criterion*> CriteriaOf(Elements& elements) {
        std::vector<Criterion*> criteria;
        for (auto& element : elements) {
            if (auto* criterion = std::get_if<ToSelectCriterionDa>(&element)) criteria.push_back(criterion);
        }
        return criteria;
    }

    std::vector<FilterElementDa> elements_;
};

}  // namespace Quellbase
