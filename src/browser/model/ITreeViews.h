#pragma once

#include <span>
#include <string>
#include <vector>

#include "browser/model/Component.h"
#include "browser/model/Descriptors.h"
#include "data/Result.h"

namespace gorq {

// The two trees as the model drives them. Both hold an item for every node that is not hidden; each is
// expanded and scrolled on its own. The implementer shows each item from its node; what it keeps of a node
// beside it, such as a value text or a snapshot, it finds by the node's id.
//
// Everything works without windows and ignores a node that has no item. Nothing but SelectNode calls the
// owner, and nothing changes the model.
class ITreeViews {
public:
    // Bracket a series of changes, which are painted once at the end. The brackets nest.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // Inserts items under the parent's item in both trees, or at the top level for no parent. Each joins its
    // group among the children there, by label unless sorting is off, and the group's more item stays last.
    // What the trees kept of a node across ClearBothTrees takes the descriptor's values; its snapshot stays.
    // The descriptors are left in the order of the items.
    virtual void AddChildren(NodeId parent, std::span<ChildDescriptor> children) = 0;
    // Deletes the items, where there are any, and all that the trees keep of the nodes. Names descendants
    // before their ancestors.
    virtual void RemoveNodes(std::span<const NodeId> nodes) = 0;
    // Deletes all items. What the trees keep of the nodes stays until RemoveNodes.
    // These three bring items that stay to what inserting them anew would show.
    // The items of the nodes show the descriptors' value texts and highlights, and their buttons again.
    virtual void UpdateNodes(std::vector<ChildDescriptor> nodes) = 0;
    // Orders the child items of a node's item, given in the order of the model, as AddChildren orders the
    // children of an item that has none.
    virtual void ArrangeChildren(NodeId parent, std::span<const NodeId> children) = 0;
    // Leaves both trees without a current item, telling nobody, and a tree that is not shown collapsed.
    virtual void ResetNavigation() = 0;

    virtual void ClearBothTrees() = 0;

    // Notes which items are expanded and which have an expanded parent.
    virtual void SaveTreeState() = 0;
    // Expands the items, inserted anew since, as noted. Loads nothing: an item without child items stays
    // shut.
    virtual void RestoreTreeState() = 0;

    // These four come in long series and must take constant time.
    virtual void SetNodeLabel(NodeId node, const std::wstring& label) = 0;
    virtual void SetNodeStateImage(NodeId node, MarkState state) = 0;
    virtual void SetNodeSelectable(NodeId node, bool selectable) = 0;
    // Sets the highlight of both items, even if the node already says so.
    virtual void SetNodeSelected(NodeId node, bool selected) = 0;

    // Loads nothing: an item without child items stays shut.
    virtual void ExpandNode(NodeId node, Component tree) = 0;
    // False for the lower tree in single-tree mode.
    virtual bool IsNodeExpanded(NodeId node, Component tree) const = 0;
    // The node of the current item. None for the lower tree in single-tree mode.
    virtual NodeId GetSelectedNodeData(Component tree) const = 0;
    // Makes the item visible and current, which is reported like any change of focus. Changes no highlight.
    // NodeNotInBrowser when the node has no item.
    virtual Result SelectNode(NodeId node, Component tree) = 0;

protected:
    ~ITreeViews() = default;
};

}  // namespace gorq
