/*
 * Lets the owner hear of unread groups first, then changes the setting, the meta nodes' hidden
 * flags and the trees in a single core change. The owner may call back while it hears the reports,
 * so only the root's id is kept across them and the unloaded groups are looked for afresh inside
 * the change.
 */
#include "browser/model/MetaNodes.h"

#include <algorithm>
#include <vector>

#include "browser/model/ModelCore.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {
namespace {

std::vector<NodeId> FindUnloadedGroups(NodeStore& nodes) {
    std::vector<NodeId> groups;
    for (const BrowserNode* node : nodes.AllNodes()) {
        if (node->IsGroup() && node->children.empty()) groups.push_back(node->id);
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

}  // namespace

void MetaNodes::ShowMetaNodes(bool show) {
    const kit::WaitCursor wait;
    const NodeId root = nodes_.Root()->id;
    // Once hidden, a group cannot be expanded, so its first block is read now.
    if (!show) core_.ReportBlocks(FindUnloadedGroups(nodes_));
    // The root may have gone while the owner was being told; there is nothing left to switch then.
    if (!nodes_.Find(root)) return;

    views_.Trees().SaveTreeState();
    core_.Change([&] {
        remover_.DropVanished(dataBase_);
        config_.SetMetaInfoShown(show);
        for (BrowserNode* node : nodes_.AllNodes()) {
            if (node->IsMeta()) nodes_.SetHidden(*node, !show);
        }
        if (!show) {
            for (const NodeId group : FindUnloadedGroups(nodes_)) builder_.BuildChildren(*nodes_.Find(group));
        }
        views_.RebuildTrees();
    });
}

}  // namespace gorq
