/*
 * Converts between a parsed JSON filter file and a list of filters, each paired with its entity's
 * name.
 */
#pragma once

#include <string>
#include <vector>

#include "product/cache/ToFilterDa.h"
#include "standins/common/Json.h"

namespace standins {

struct NamedFilter {
    std::wstring entity;
    Quellbase::ToFilterDa filter;
};

// Throws JsonError.
std::vector<NamedFilter> ReadFilters(const JsonValue& file);
std::string WriteFilters(const std::vector<NamedFilter>& filters);

}  // namespace standins
