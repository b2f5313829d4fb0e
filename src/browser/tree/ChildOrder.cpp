#include "browser/tree/ChildOrder.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace gorq {
namespace {

wchar_t Fold(wchar_t character) {
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

bool IsLabelLess(std::wstring_view a, std::wstring_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return Fold(x) < Fold(y); });
}

struct SortKey {
    size_t run = 0;
    bool more = false;
    std::wstring_view label;  // Folded; empty when the order is as delivered.
    size_t index = 0;
};

bool TreeChildLess(const SortKey& a, const SortKey& b) {
    if (a.run != b.run) return a.run < b.run;
    if (a.more != b.more) return b.more;
    const int order = a.label.compare(b.label);
    return order != 0 ? order < 0 : a.index < b.index;
}

// Where the present children of one group stand: from `first` up to, not including, `end`.
struct GroupSpan {
    size_t first = 0;
    size_t end = 0;
};

}  // namespace

std::vector<size_t> SortedOrder(std::span<const PresentChild> children, ChildSorting sorting) {
    std::vector<size_t> order(children.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (children.size() < 2) return order;
    // One buffer holds all folded labels, so that sorting neither allocates nor folds.
    std::wstring folded;
    if (sorting == ChildSorting::ByLabel) {
        for (const PresentChild& child : children) folded += child.label;
        std::transform(folded.begin(), folded.end(), folded.begin(), Fold);
    }

    std::vector<SortKey> keys;
    keys.reserve(children.size());
    std::wstring_view labels = folded;
    size_t run = 0;
    for (size_t index = 0; index < children.size(); ++index) {
        const PresentChild& child = children[index];
        if (index > 0 && child.group != children[index - 1].group) ++run;
        const size_t length = sorting == ChildSorting::ByLabel ? child.label.size() : 0;
        keys.push_back({run, child.more, labels.substr(0, length), index});
        labels.remove_prefix(length);
    }
    std::sort(keys.begin(), keys.end(),
              [](const SortKey& a, const SortKey& b) { return TreeChildLess(a, b); });
    std::transform(keys.begin(), keys.end(), order.begin(), [](const SortKey& key) { return key.index; });
    return order;
}

void SortChildren(std::span<ChildDescriptor> children, ChildSorting sorting) {
    if (children.size() < 2) return;
    std::vector<PresentChild> unsorted;
    unsorted.reserve(children.size());
    for (const ChildDescriptor& child : children) unsorted.push_back({child.group, child.label, child.more});
    std::vector<size_t> order = SortedOrder(unsorted, sorting);
    // Each cycle of the order moves round once, so that every child moves once and none is copied. A place
    // that has its child is marked by pointing at itself.
    for (size_t first = 0; first < order.size(); ++first) {
        if (order[first] == first) continue;
        ChildDescriptor held = std::move(children[first]);
        for (size_t place = first;;) {
            const size_t from = std::exchange(order[place], place);
            if (from == first) {
                children[place] = std::move(held);
                break;
            }
            children[place] = std::move(children[from]);
            place = from;
        }
    }
}

std::vector<size_t> MergePositions(std::span<const PresentChild> present,
                                   std::span<const ChildDescriptor> added, ChildSorting sorting) {
    std::unordered_map<const Quellbase::ToInstDa*, GroupSpan> groups;
    for (size_t position = 0; position < present.size(); ++position) {
        GroupSpan& span =
            groups.try_emplace(present[position].group, GroupSpan{position, position}).first->second;
        span.end = position + 1;
    }

    std::vector<size_t> positions;
    positions.reserve(added.size());
    for (const ChildDescriptor& child : added) {
        const auto found = groups.find(child.group);
        if (found == groups.end()) {
            positions.push_back(present.size());
        } else if (child.more) {
            positions.push_back(found->second.end);
        } else {
            // Within its span the group stands in order, its more entries last.
            const auto staysBefore = [&](const PresentChild& other) {
                return !other.more &&
                       (sorting == ChildSorting::AsDelivered || !IsLabelLess(child.label, other.label));
            };
            const auto first = present.begin() + static_cast<std::ptrdiff_t>(found->second.first);
            const auto end = present.begin() + static_cast<std::ptrdiff_t>(found->second.end);
            positions.push_back(
                static_cast<size_t>(std::partition_point(first, end, staysBefore) - present.begin()));
        }
    }
    return positions;
}

}  // namespace gorq
