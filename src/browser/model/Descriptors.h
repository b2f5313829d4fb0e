#pragma once

#include <string>

#include "browser/model/BrowserNode.h"

namespace gorq {

// All that the trees need to show a node.
struct ChildDescriptor {
    NodeId node = NodeId::None;
    // The node's element. Children of one group stand together and are sorted among themselves.
    const Quellbase::ToInstDa* group = nullptr;
    std::wstring label;
    std::wstring typeText;
    std::wstring valueText;
    bool hasChildren = false;
    bool selectable = false;
    bool selected = false;
    bool more = false;
    MarkState markState = MarkState::None;
    int icon = 0;
};

// All that an instance list needs for the first column of a row.
struct ItemDescriptor {
    NodeId node = NodeId::None;
    std::wstring label;
    int icon = 0;
    MarkState markState = MarkState::None;
};

}  // namespace gorq
