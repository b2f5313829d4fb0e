#pragma once

#include <string>

#include "browser/model/BrowserNode.h"

namespace gorq {

// How a node's item in the trees looks beside its texts.
struct ItemState {
    bool hasChildren = false;
    bool selectable = false;
    bool selected = false;
    bool more = false;
    MarkState markState = MarkState::None;
    int icon = 0;
};

// All that the trees need to show a node.
struct ChildDescriptor : ItemState {
    NodeId node = NodeId::None;
    // The node's element. Children of one group stand together and are sorted among themselves.
    const Quellbase::ToInstDa* group = nullptr;
    std::wstring label;
    std::wstring typeText;
    std::wstring valueText;
};

// A row of an instance list, which reads label and mark from the node.
struct ItemDescriptor {
    NodeId node = NodeId::None;
    int icon = 0;
};

}  // namespace gorq
