#include "browser/tree/ChildOrder.h"

#include <algorithm>
#include <cstdint>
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
    // The first characters of the label, so that most comparisons need not look at the label itself.
    std::uint64_t head = 0;
    std::wstring_view label;  // Folded, without the prefix that all labels share; empty as delivered.
    size_t index = 0;
};

// Four characters of 16 bits, the first highest, so that the numbers compare as the texts do. Past its end a
// label counts as 0, below any character; where two heads are equal, the labels decide.
constexpr size_t kHeadLength = 4;

std::uint64_t HeadOf(std::wstring_view label) {
    std::uint64_t head = 0;
    for (size_t position = 0; position < kHeadLength; ++position) {
        const wchar_t character = position < label.size() ? label[position] : L'\0';
        head = (head << 16) | static_cast<std::uint16_t>(character);
    }
    return head;
}

size_t CommonPrefixLength(std::span<const std::wstring_view> labels) {
    if (labels.empty()) return 0;
    const std::wstring_view first = labels.front();
    size_t length = first.size();
    for (const std::wstring_view label : labels) {
        const auto end = first.begin() + static_cast<std::ptrdiff_t>(std::min(length, label.size()));
        length = static_cast<size_t>(std::mismatch(first.begin(), end, label.begin()).first - first.begin());
    }
    return length;
}

bool TreeChildLess(const SortKey& a, const SortKey& b) {
    if (a.run != b.run) return a.run < b.run;
    if (a.more != b.more) return b.more;
    if (a.head != b.head) return a.head < b.head;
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

    std::vector<std::wstring_view> labels;
    labels.reserve(children.size());
    std::wstring_view rest = folded;
    for (const PresentChild& child : children) {
        const size_t length = sorting == ChildSorting::ByLabel ? child.label.size() : 0;
        labels.push_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    // Labels such as "Run 1" to "Run 50000" differ only behind what they share.
    const size_t shared = CommonPrefixLength(labels);

    std::vector<SortKey> keys;
    keys.reserve(children.size());
    size_t run = 0;
    for (size_t index = 0; index < children.size(); ++index) {
        const PresentChild& child = children[index];
        if (index > 0 && child.group != children[index - 1].group) ++run;
        const std::wstring_view label = labels[index].substr(shared);
        keys.push_back({run, child.more, HeadOf(label), label, index});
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
