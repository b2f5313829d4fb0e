#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "browser/model/Descriptors.h"

namespace gorq {

// How the children of one group are ordered: by label, or as the store delivered them.
enum class ChildSorting { ByLabel, AsDelivered };

// Puts each run of children of one group in order, with a more entry last; the groups keep their order. By
// label only the letters A to Z compare without regard to case.
void SortChildren(std::span<ChildDescriptor> children, ChildSorting sorting);

// What the order needs of a child that the trees show already.
struct PresentChild {
    const Quellbase::ToInstDa* group = nullptr;
    std::wstring_view label;
    bool more = false;
};

// The order of SortChildren, as the indexes of the children in it.
std::vector<size_t> SortedOrder(std::span<const PresentChild> children, ChildSorting sorting);

// For each of the ordered children to be added, how many of those present go before it. A child joins the
// present children of its group: by label before the first with a greater label, in any case before the
// group's more entry, else after the last of them. A more entry goes after the group's last child, and a
// child whose group has none present goes after all children. So each group stays together, more entries
// last. The positions need not rise in the order of the children.
std::vector<size_t> MergePositions(std::span<const PresentChild> present,
                                   std::span<const ChildDescriptor> added, ChildSorting sorting);

}  // namespace gorq
