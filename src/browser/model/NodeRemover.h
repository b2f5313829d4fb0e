#pragma once

#include <span>

#include "browser/model/BrowserNode.h"

namespace gorq {

class CDataBaseIF;
class Marking;
class NodeStore;
class Selection;
class ViewUpdates;

// Ends the life of nodes. An instance node that leaves the trees becomes loose, and a loose node lives for as
// long as it is needed: as a search hit, or as the last one that can carry its instance's mark or selection.
// The model owns it.
class NodeRemover {
public:
    NodeRemover(NodeStore& nodes, ViewUpdates& views, Marking& marking, Selection& selection)
        : nodes_(nodes), views_(views), marking_(marking), selection_(selection) {}

    // Takes detached nodes and all below them out of the trees.
    void DropBranches(std::span<BrowserNode* const> branches);
    // Deletes the loose nodes that are no longer needed.
    void DropUnshownNodes();
    // Deletes the nodes of instances that no longer exist, whatever they were needed for. The host may
    // refresh the store behind the browser's back, so this comes before any pass over all instances.
    void DropVanished(const CDataBaseIF& dataBase);
    // Unmarks and deselects the instances that were in the trees and no longer are.
    void ForgetDropped();

private:
    void DeleteNode(BrowserNode& node);

    NodeStore& nodes_;
    ViewUpdates& views_;
    Marking& marking_;
    Selection& selection_;
};

}  // namespace gorq
