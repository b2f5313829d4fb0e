#pragma once

#include <span>
#include <vector>

#include "browser/model/Component.h"
#include "browser/model/Descriptors.h"

namespace gorq {

// The three lists as the model drives them. The model alone decides which rows the attribute list and the
// search results have, and removes the row of every node that it deletes.
//
// Everything works without windows. Nothing calls the owner or changes the model, and a series of
// changes is painted once.
class IListViews {
public:
    // Appends rows to the attribute list or the search results. None of the nodes has a row there yet.
    virtual void AddInstances(Component list, std::vector<ItemDescriptor> items) = 0;
    // The nodes may be gone already.
    virtual void RemoveItems(Component list, std::span<const NodeId> nodes) = 0;
    // For the node's rows in both lists, if it has any. Comes in long series and must take constant time.
    virtual void SetItemMark(NodeId node, MarkState state) = 0;

    // Binds the property list to an instance node, or to nothing.
    virtual void SetPropertyNode(NodeId node) = 0;
    // The store was refreshed: labels, cells and the property list are read again.
    virtual void RefreshLists() = 0;

protected:
    ~IListViews() = default;
};

}  // namespace gorq
