#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include "browser/model/Descriptors.h"
#include "kit/ui/TreeItems.h"

namespace gorq {

// What both trees show of a node beyond the texts of its label and type, which they read from the node.
struct TreeItemRecord {
    // The state of the node's item in one tree when the trees were last saved.
    struct Snapshot {
        bool expanded = false;
        bool shown = false;  // Its parent item was expanded.
    };

    // Takes what the trees keep of a descriptor; the snapshots stay.
    void Take(ChildDescriptor&& descriptor) {
        valueText = std::move(descriptor.valueText);
        hasChildren = descriptor.hasChildren;
        selectable = descriptor.selectable;
        selected = descriptor.selected;
        more = descriptor.more;
        markState = descriptor.markState;
        icon = descriptor.icon;
    }

    std::wstring valueText;
    bool hasChildren = false;
    bool selectable = false;
    bool selected = false;
    bool more = false;
    MarkState markState = MarkState::None;
    int icon = 0;
    std::array<Snapshot, 2> snapshots;  // Upper tree, lower tree.
};

using TreeItemRecords = std::unordered_map<NodeId, TreeItemRecord>;

// A node's id is the key of its item in either tree.
constexpr kit::ItemKey ToItem(NodeId node) {
    return static_cast<kit::ItemKey>(node);
}

constexpr NodeId ToNode(kit::ItemKey item) {
    return static_cast<NodeId>(item);
}

}  // namespace gorq
