#pragma once

#include <string>
#include <string_view>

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

// What the trees take from a node when they show it; label and type text they read from the node itself.
struct ChildDescriptor : ItemState {
    NodeId node = NodeId::None;
    // The node's element. Children of one group stand together and are sorted among themselves.
    const Quellbase::ToInstDa* group = nullptr;
    // The node's name, by which the children are sorted. It lasts as long as the update that describes it.
    std::wstring_view label;
    std::wstring valueText;
};

// A row of an instance list, which reads label and mark from the node.
struct ItemDescriptor {
    NodeId node = NodeId::None;
    int icon = 0;
};

}  // namespace gorq
