#include "browser/model/Refresh.h"

#include <algorithm>
#include <array>

#include "browser/model/ModelCore.h"
#include "data/access/CDataBaseIF.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {

// The nodes of a branch that have children, parents first. A hidden group is read with its parent.
struct Refresh::LoadedNodes {
    std::vector<NodeId> expanded;
    std::vector<NodeId> collapsed;
};

Refresh::LoadedNodes Refresh::FindLoadedNodes(const BrowserNode* branch, const ITreeViews& trees) {
    LoadedNodes loaded;
    std::vector<const BrowserNode*> pending;
    if (branch) pending.push_back(branch);
    while (!pending.empty()) {
        const BrowserNode& node = *pending.back();
        pending.pop_back();
        if (node.children.empty()) continue;
        if (!node.hidden) {
            const bool expanded = std::any_of(kTrees.begin(), kTrees.end(), [&](Component tree) {
                return trees.IsNodeExpanded(node.id, tree);
            });
            (expanded ? loaded.expanded : loaded.collapsed).push_back(node.id);
            if (!expanded) continue;
        }
        pending.insert(pending.end(), node.children.rbegin(), node.children.rend());
    }
    return loaded;
}

void Refresh::Reload(const LoadedNodes& loaded, KeepNodes keep) {
    for (const NodeId id : loaded.collapsed) {
        BrowserNode* node = nodes_.Find(id);
        if (!node) continue;
        remover_.DropBranches(nodes_.DetachChildren(*node));
        if (keep == KeepNodes::No) marking_.ForgetPartlyMarked(*node);
    }
    const ChildSources::Memo memo(sources_);
    for (const NodeId id : loaded.expanded) {
        BrowserNode* node = nodes_.Find(id);
        if (node && !node->hidden) builder_.BuildChildren(*node);
    }
    if (keep == KeepNodes::No) remover_.ForgetDropped();
    // A filter may have hidden just the unmarked children. If that marked their parent, they would all be
    // marked on their return.
    marking_.PropagateMarkUp(MarkParents::No);
}

SelectionChange Refresh::Run(NodeId branch, KeepNodes keep) {
    const kit::WaitCursor wait;
    ITreeViews& trees = views_.Trees();
    const NodeId root = nodes_.Root()->id;
    if (core_.WantsBlockReports()) core_.ReportBlocks(FindLoadedNodes(nodes_.Find(branch), trees).expanded);
    if (!nodes_.Find(root)) return {};

    trees.SaveTreeState();
    const std::array current{trees.GetSelectedNodeData(kTrees[0]), trees.GetSelectedNodeData(kTrees[1])};
    const LoadedNodes loaded = FindLoadedNodes(nodes_.Find(branch), trees);
    const std::uint64_t departed = selection_.Departed().count;
    // One change, or a parent would count as marked between losing its unmarked children and getting new
    // ones.
    core_.Change([&] {
        dataBase_.Refresh();
        remover_.DropVanished(dataBase_);
        Reload(loaded, keep);
        views_.RefreshTrees();
    });
    builder_.RenameLooseNodes();
    views_.Lists().RefreshLists();
    // A refresh only ever takes instances out of the selection.
    SelectionChange change;
    if (selection_.Departed().count != departed) change.removed = selection_.Departed().last;
    for (std::size_t i = 0; i < kTrees.size(); ++i) trees.SelectNode(current[i], kTrees[i]);
    return change;
}

}  // namespace gorq
