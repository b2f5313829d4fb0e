#pragma once

#include <span>
#include <vector>

#include "browser/model/Descriptors.h"

namespace gorq {

// Sorts each run of children of one group by label, with a more entry last; the groups keep their order.
// Only the letters A to Z compare without regard to case.
void SortChildren(std::vector<ChildDescriptor>& children);

// For each of the sorted children to be added, how many of those present go before it: it stands before the
// first present child of its group with a greater label, else after them all.
std::vector<size_t> MergePositions(std::span<const ChildDescriptor* const> present,
                                   std::span<const ChildDescriptor> added);

}  // namespace gorq
