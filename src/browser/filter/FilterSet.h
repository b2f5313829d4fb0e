#pragma once

#include <unordered_map>
#include <vector>

#include "product/cache/ToFilterDa.h"

namespace Quellbase {
class ToEntityDa;
}

namespace gorq {

// A filter for every entity, apart from the ones in force. An empty filter stands for none.
class FilterSet {
public:
    using Entity = Quellbase::ToEntityDa;
    using Filter = Quellbase::ToFilterDa;

    // The filters that the entities have now.
    static FilterSet TakeFrom(const std::vector<Entity*>& entities);

    const Filter& Of(Entity* entity) const;
    void Set(Entity* entity, Filter filter);
    // Puts the filters in force. An entity that refuses its filter is left without one.
    void ApplyTo(const std::vector<Entity*>& entities) const;

    // Takes the filters of these entities from the other set; the others keep their own criteria only.
    void TakeOver(const FilterSet& other, const std::vector<Entity*>& entities);

    bool HasCriteria(Entity* entity) const { return filters_.contains(entity); }
    bool AnyCriteria() const { return !filters_.empty(); }
    // Whether some criteria reach the instances of these entities: criteria of theirs, of their bases or of
    // the entities derived from them.
    bool AnyCriteriaFor(const std::vector<Entity*>& entities) const;
    // The same criteria in the same order, texts compared exactly.
    bool operator==(const FilterSet& other) const;
    // Whether some filter holds criteria that were carried along a reference.
    bool AnyCombined() const;
    void SetCaseSensitivity(bool caseSensitive);

private:
    std::unordered_map<Entity*, Filter> filters_;  // Only those with criteria.
};

// The entity's own criteria, joined one after the other.
Quellbase::ToFilterDa StripPropagatedCriteria(const Quellbase::ToEntityDa& entity,
                                              const Quellbase::ToFilterDa& filter);

}  // namespace gorq
