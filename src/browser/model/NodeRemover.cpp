/*
 * Takes nodes out of the trees and decides which of them may be deleted. DropBranches detaches and
 * hides whole branches, but deletes only nodes that are not instances; the instance nodes stay
 * until DropUnshownNodes finds them unneeded or DropVanished finds their instance gone. Deletions
 * here go through DeleteNode, which unhooks a node from marks, selection and rows before the store
 * destroys it.
 */
#include "browser/model/NodeRemover.h"

#include "browser/model/Marking.h"
#include "browser/model/NodeStore.h"
#include "browser/model/Selection.h"
#include "browser/model/ViewUpdates.h"
#include "data/access/CDataBaseIF.h"

namespace gorq {
namespace {

bool IsNeeded(const BrowserNode& loose) {
    return loose.searchHit || (loose.IsMarked() && !loose.object->FindMarkable(&loose)) ||
           (loose.selected && !loose.object->FindSelectable(&loose));
}

}  // namespace

void NodeRemover::DropBranches(std::span<BrowserNode* const> branches) {
    std::vector<BrowserNode*> dropped(branches.begin(), branches.end());
    // The list grows while it is walked, so this goes by index; iterators would not survive the
    // insert.
    for (std::size_t next = 0; next < dropped.size(); ++next) {
        const std::vector<BrowserNode*> children = nodes_.DetachChildren(*dropped[next]);
        dropped.insert(dropped.end(), children.begin(), children.end());
    }
    // Parents were listed before their children; reversed, the deepest items are hidden first.
    std::reverse(dropped.begin(), dropped.end());
    for (BrowserNode* node : dropped) {
        views_.HideItem(*node);
        if (!node->IsInstance()) DeleteNode(*node);
    }
}

void NodeRemover::DropUnshownNodes() {
    for (const NodeId id : nodes_.TakeLooseNodes()) {
        // An id may be queued twice or outlive its node, hence the lookup. Need is judged anew
        // after each deletion, so of two twins carrying a mark the last one stays.
        BrowserNode* node = nodes_.Find(id);
        if (node && node->IsLoose() && !IsNeeded(*node)) DeleteNode(*node);
    }
}

void NodeRemover::DropVanished(const CDataBaseIF& dataBase) {
    const auto hasVanished = [&](const BrowserNode& node) {
        return node.IsInstance() && !dataBase.InstanceExists(node.instance);
    };

    std::vector<BrowserNode*> pending{nodes_.Root()};
    while (!pending.empty()) {
        BrowserNode& parent = *pending.back();
        pending.pop_back();
        const std::vector<BrowserNode*> vanished = nodes_.DetachChildren(parent, hasVanished);
        if (!vanished.empty()) {
            DropBranches(vanished);
            marking_.ForgetPartlyMarked(parent);
        }
        pending.insert(pending.end(), parent.children.begin(), parent.children.end());
    }

    if (!nodes_.HasLooseNodes()) return;
    // Loose nodes hang below no parent, so the walk from the root cannot reach them.
    for (BrowserNode* node : nodes_.AllNodes()) {
        if (node->IsLoose() && hasVanished(*node)) DeleteNode(*node);
    }
}

void NodeRemover::ForgetDropped() {
    if (!nodes_.HasLooseNodes()) return;
    for (const BrowserNode* node : nodes_.AllNodes()) {
        if (!node->IsLoose() || !node->wasShown || !node->object->IsLoose()) continue;
        marking_.PropagateMarkDown(*node->object, MarkState::Unmarked);
        selection_.Deselect(*node->object);
    }
}

void NodeRemover::DeleteNode(BrowserNode& node) {
    marking_.Release(node);
    if (node.IsInstance()) {
        selection_.Release(node);
        views_.RemoveRows(node);
    }
    nodes_.Delete(node);
}

}  // namespace gorq
