/*
 * Keeps the selection per object: object.selectedNode names the node that stands for it, and its
 * ticket holds its place in selected_. SetSelection, KeepOnlyLast and Release all drop objects
 * through Deselect, which counts the departure, while new ones enter through AddToSelection.
 * HighlightTwins then copies the object's state to its selectable nodes, so selectedNode has to be
 * set or cleared before it runs.
 */
#include "browser/model/Selection.h"

#include <unordered_set>
#include <utility>

#include "browser/model/NodeStore.h"
#include "browser/model/ViewUpdates.h"

namespace gorq {
namespace {

bool CanBeHighlighted(const BrowserObject& object) {
    return object.FindNode([](const BrowserNode& node) { return node.selectable && !node.hidden; }) !=
           nullptr;
}

}  // namespace

SelectionChange Selection::SetSelection(std::span<BrowserNode* const> nodes, bool single) {
    const bool replacesAll = single && !nodes.empty();
    if (replacesAll) nodes = nodes.last(1);
    std::unordered_set<const BrowserObject*> wanted;
    // Compared by object, so choosing another twin of a selected instance neither deselects it nor
    // reports a change.
    for (const BrowserNode* node : nodes) wanted.insert(node->object);

    SelectionChange change;
    // Deselect removes from selected_, hence the loop over a copy.
    for (BrowserObject* object : selected_.ToVector()) {
        if (wanted.contains(object) || (!replacesAll && !CanBeHighlighted(*object))) continue;
        change.removed = object->selectedNode->id;
        Deselect(*object);
    }
    for (BrowserNode* node : nodes) {
        // Erasing lets each object through once: for nodes a1, a2 and b1, where a1 and a2 share an
        // object, a2 is skipped.
        if (wanted.erase(node->object) == 0) continue;
        if (!node->object->selectedNode) change.added = node->id;
        AddToSelection(*node);
    }
    return change;
}

void Selection::AddToSelection(BrowserNode& node) {
    BrowserObject& object = *node.object;
    if (!object.selectedNode) {
        object.selectedNode = &node;
        object.selectionTicket = selected_.Append(object);
        views_.Relist(object);
    }
    // Also for an instance that was selected before: a click takes the highlight off the other items.
    HighlightTwins(object);
}

void Selection::Deselect(BrowserObject& object) {
    if (!object.selectedNode) return;
    // The id has to be read before selectedNode is cleared.
    departed_ = {departed_.count + 1, object.selectedNode->id};
    object.selectedNode = nullptr;
    selected_.Remove(std::exchange(object.selectionTicket, ObjectSequence::kNoTicket));
    HighlightTwins(object);
    views_.Relist(object);
    nodes_.ReviewLooseNodes(object);
}

SelectionChange Selection::KeepOnlyLast() {
    SelectionChange change;
    const BrowserObject* last = selected_.At(selected_.Size() - 1);
    for (BrowserObject* object : selected_.ToVector()) {
        if (object == last) continue;
        change.removed = object->selectedNode->id;
        Deselect(*object);
    }
    return change;
}

void Selection::SetSelectable(BrowserNode& node, bool selectable) {
    if (node.selectable == selectable) return;
    // Runs while the node still counts as selectable, so that a Deselect in it also takes the
    // highlight off this node.
    if (!selectable) Release(node);
    node.selectable = selectable;
    node.selected = selectable && node.object->selectedNode;
    if (!node.hidden) {
        views_.Trees().SetNodeSelectable(node.id, selectable);
        views_.Trees().SetNodeSelected(node.id, node.selected);
    }
    nodes_.ReviewLooseNodes(*node.object);
}

void Selection::Release(const BrowserNode& node) {
    BrowserObject& object = *node.object;
    if (object.selectedNode != &node) return;
    if (BrowserNode* twin = object.FindSelectable(&node)) {
        // The ticket stays, so the instance keeps its place in the order and no departure is
        // counted.
        object.selectedNode = twin;
    } else {
        Deselect(object);
    }
}

void Selection::HighlightTwins(const BrowserObject& object) const {
    for (BrowserNode* node : object.nodes) {
        if (!node->selectable) continue;
        node->selected = object.selectedNode != nullptr;
        if (!node->hidden) views_.Trees().SetNodeSelected(node->id, node->selected);
    }
}

}  // namespace gorq
