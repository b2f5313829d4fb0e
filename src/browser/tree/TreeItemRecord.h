#pragma once

#include <array>
#include <unordered_map>

#include "browser/model/Descriptors.h"
#include "kit/ui/TreeItems.h"

namespace gorq {

// What both trees show of a node.
struct TreeItemRecord : ChildDescriptor {
    // The state of the node's item in one tree when the trees were last saved.
    struct Snapshot {
        bool expanded = false;
        bool shown = false;  // Its parent item was expanded.
    };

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
