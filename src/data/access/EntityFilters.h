// Ways to change the filters of entities and put them back.
#pragma once

#include <utility>
#include <vector>

#include "product/cache/ToFilterDa.h"

namespace Quellbase {
class ToEntityDa;
}

namespace gorq {

// Gives an entity the filter. One without elements, or one that the entity refuses, leaves it without any.
void ReplaceFilter(Quellbase::ToEntityDa& entity, const Quellbase::ToFilterDa& filter);

// A copy of an entity's filter; empty when it has none.
Quellbase::ToFilterDa CopyFilter(const Quellbase::ToEntityDa& entity);

// The filters that some entities had at one moment. Their store must stay open until it is restored.
class FilterSnapshot {
public:
    explicit FilterSnapshot(const std::vector<Quellbase::ToEntityDa*>& entities);

    void Restore() const;

private:
    std::vector<std::pair<Quellbase::ToEntityDa*, Quellbase::ToFilterDa>> filters_;
};

// Gives an entity another filter for one scope; an empty one lets every instance pass.
class ScopedEntityFilter {
public:
    ScopedEntityFilter(Quellbase::ToEntityDa& entity, const Quellbase::ToFilterDa& filter);
    ~ScopedEntityFilter() { saved_.Restore(); }
    ScopedEntityFilter(const ScopedEntityFilter&) = delete;
    ScopedEntityFilter& operator=(const ScopedEntityFilter&) = delete;

    // False when the entity refused the filter.
    bool IsApplied() const { return applied_; }

private:
    FilterSnapshot saved_;
    bool applied_;
};

}  // namespace gorq
