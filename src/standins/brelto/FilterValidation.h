/*
 * Tells whether an operator is known and whether a filter suits an entity.
 */
#pragma once

#include "product/cache/ToFilterDa.h"

namespace standins {

class Entity;

bool IsKnownOperator(Quellbase::OperatorDa op);

Quellbase::cErrCodeDa ValidateFilter(const Quellbase::ToFilterDa& filter, const Entity& entity);

}  // namespace standins
