#pragma once

#include "browser/model/Descriptors.h"
#include "kit/ui/TreeItems.h"

namespace gorq {

// What both trees show of a node besides its texts. The trees read it from the node, and keep only a few
// things of their own beside it.
struct TreeItemRecord {
    bool hasChildren = false;
    bool selectable = false;
    bool selected = false;
    bool more = false;
    MarkState markState = MarkState::None;
    int icon = 0;
};

// A node's id is the key of its item in either tree.
constexpr kit::ItemKey ToItem(NodeId node) {
    return static_cast<kit::ItemKey>(node);
}

constexpr NodeId ToNode(kit::ItemKey item) {
    return static_cast<NodeId>(item);
}

}  // namespace gorq
