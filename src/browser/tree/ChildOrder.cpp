#include "browser/tree/ChildOrder.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gorq {
namespace {

wchar_t Fold(wchar_t character) {
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

bool IsLabelLess(const std::wstring& a, const std::wstring& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return Fold(x) < Fold(y); });
}

struct SortKey {
    size_t run = 0;
    bool more = false;
    std::wstring_view label;  // Folded.
    size_t index = 0;
};

bool TreeChildLess(const SortKey& a, const SortKey& b) {
    if (a.run != b.run) return a.run < b.run;
    if (a.more != b.more) return b.more;
    const int order = a.label.compare(b.label);
    return order != 0 ? order < 0 : a.index < b.index;
}

}  // namespace

void SortChildren(std::vector<ChildDescriptor>& children) {
    if (children.size() < 2) return;
    // One buffer holds all folded labels, so that sorting neither allocates nor folds.
    std::wstring folded;
    for (const ChildDescriptor& child : children) folded += child.label;
    std::transform(folded.begin(), folded.end(), folded.begin(), Fold);

    std::vector<SortKey> keys;
    keys.reserve(children.size());
    std::wstring_view labels = folded;
    size_t run = 0;
    for (size_t index = 0; index < children.size(); ++index) {
        const ChildDescriptor& child = children[index];
        if (index > 0 && child.group != children[index - 1].group) ++run;
        keys.push_back({run, child.more, labels.substr(0, child.label.size()), index});
        labels.remove_prefix(child.label.size());
    }
    std::sort(keys.begin(), keys.end(),
              [](const SortKey& a, const SortKey& b) { return TreeChildLess(a, b); });

    std::vector<ChildDescriptor> sorted;
    sorted.reserve(children.size());
    for (const SortKey& key : keys) sorted.push_back(std::move(children[key.index]));
    children = std::move(sorted);
}

std::vector<size_t> MergePositions(std::span<const ChildDescriptor* const> present,
                                   std::span<const ChildDescriptor> added) {
    std::vector<size_t> positions;
    positions.reserve(added.size());
    size_t position = 0;
    for (const ChildDescriptor& child : added) {
        const auto goesBefore = [&](const ChildDescriptor& other) {
            return !child.more && child.group == other.group && IsLabelLess(child.label, other.label);
        };
        while (position < present.size() && !goesBefore(*present[position])) ++position;
        positions.push_back(position);
    }
    return positions;
}

}  // namespace gorq
