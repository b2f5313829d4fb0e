#include "browser/model/Refresh.h"

#include <algorithm>
#include <array>

#include "browser/model/ModelCore.h"
#include "data/access/CDataBaseIF.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {
namespace {

// The nodes of a branch that have children, parents first. A hidden group is read with its parent.
struct LoadedNodes {
    std::vector<NodeId> expanded;
    std::vector<NodeId> collapsed;
};

LoadedNodes FindLoadedNodes(const BrowserNode* branch, const ITreeViews& trees) {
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

void Reload(ModelCore& core, const LoadedNodes& loaded, KeepNodes keep) {
    for (const NodeId id : loaded.collapsed) {
        BrowserNode* node = core.nodes.Find(id);
        if (!node) continue;
        core.remover.DropBranches(core.nodes.DetachChildren(*node));
        if (keep == KeepNodes::No) core.marking.ForgetPartlyMarked(*node);
    }
    for (const NodeId id : loaded.expanded) {
        BrowserNode* node = core.nodes.Find(id);
        if (node && !node->hidden) core.builder.BuildChildren(*node);
    }
    if (keep == KeepNodes::No) core.remover.ForgetDropped();
    // A filter may have hidden just the unmarked children. If that marked their parent, they would all be
    // marked on their return.
    core.marking.PropagateMarkUp(MarkParents::No);
}

}  // namespace

void Refresh(ModelCore& core, NodeId branch, KeepNodes keep) {
    const kit::WaitCursor wait;
    ITreeViews& trees = core.views.Trees();
    const NodeId root = core.nodes.Root()->id;
    if (core.owner.WantsBlockReports())
        core.ReportBlocks(FindLoadedNodes(core.nodes.Find(branch), trees).expanded);
    if (!core.nodes.Find(root)) return;

    trees.SaveTreeState();
    const std::array current{trees.GetSelectedNodeData(kTrees[0]), trees.GetSelectedNodeData(kTrees[1])};
    const LoadedNodes loaded = FindLoadedNodes(core.nodes.Find(branch), trees);
    // One change, or a parent would count as marked between losing its unmarked children and getting new
    // ones.
    core.Change([&] {
        core.dataBase.Refresh();
        core.remover.DropVanished(core.dataBase);
        Reload(core, loaded, keep);
        core.views.RebuildTrees();
    });
    core.builder.RenameLooseNodes();
    core.views.Lists().RefreshLists();
    for (std::size_t i = 0; i < kTrees.size(); ++i) trees.SelectNode(current[i], kTrees[i]);
}

}  // namespace gorq
