#pragma once

#include "browser/model/NodeId.h"
#include "kit/ui/TreeItems.h"

namespace gorq {

// A node's id is the key of its item in either tree.
constexpr kit::ItemKey ToItem(NodeId node) {
    return static_cast<kit::ItemKey>(node);
}

constexpr NodeId ToNode(kit::ItemKey item) {
    return static_cast<NodeId>(item);
}

}  // namespace gorq
