// Carries filters along the configured relations, so that the criteria of a related entity also restrict the
// entities that refer to it. Each related entity with criteria adds them as a group of their own.
#pragma once

#include "browser/filter/FilterSet.h"

namespace gorq {

class CDataBaseIF;
class ITNBConfig;

// From the leaves of the browse tree up to its root elements.
void PropagateFilters(const ITNBConfig& config, const CDataBaseIF& dataBase, FilterSet& filters);

// From below and from above to the select entity.
void PropagateToSelectEntity(const ITNBConfig& config, const CDataBaseIF& dataBase, FilterSet& filters);

}  // namespace gorq
