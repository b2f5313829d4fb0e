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

void ShowMetaNodes(ModelCore& core, bool show) {
    const kit::WaitCursor wait;
    const NodeId root = core.nodes.Root()->id;
    // Once hidden, a group cannot be expanded, so its first block is read now.
    if (!show) core.ReportBlocks(FindUnloadedGroups(core.nodes));
    if (!core.nodes.Find(root)) return;

    core.views.Trees().SaveTreeState();
    core.Change([&] {
        core.remover.DropVanished(core.dataBase);
        core.config.SetMetaInfoShown(show);
        for (BrowserNode* node : core.nodes.AllNodes()) {
            if (node->IsMeta()) core.nodes.SetHidden(*node, !show);
        }
        if (!show) {
            for (const NodeId group : FindUnloadedGroups(core.nodes))
                core.builder.BuildChildren(*core.nodes.Find(group));
        }
        core.views.RebuildTrees();
    });
}

}  // namespace gorq
