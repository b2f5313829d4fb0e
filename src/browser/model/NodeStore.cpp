/*
 * Creates, links and deletes nodes, and keeps the data derived from those links in step. Nodes
 * that stand for the same thing share one object, which holds their common mark state and the
 * tally of their children's marks. Changes to links or mark states pass through Count, which
 * adjusts the parent's tally and notes the parent as changed. Loose nodes are counted and queued
 * for review in the same way, and callers collect both queues with the Take methods.
 */
#include "browser/model/NodeStore.h"

namespace gorq {
namespace {

// There are as many nodes and objects as items in the trees, so their buckets hold two entries on average:
// half the room for one more step in a lookup.
constexpr float kEntriesPerBucket = 2;

// Picks the tally field in which a child counts. A child without a mark state counts only if it is
// a more node; null means that it has no influence on its parent.
int* CounterOf(ChildTally& tally, const BrowserNode& child) {
    switch (child.markState) {
        case MarkState::Unmarked:
            return &tally.unmarked;
        case MarkState::Marked:
            return &tally.marked;
        case MarkState::Partly:
            return &tally.partly;
        case MarkState::None:
            break;
    }
    return child.IsMore() ? &tally.more : nullptr;
}

}  // namespace

NodeStore::NodeStore() {
    nodes_.max_load_factor(kEntriesPerBucket);
    objects_.max_load_factor(kEntriesPerBucket);
}

BrowserNode* NodeStore::Find(NodeId id) {
    const auto found = nodes_.find(id);
    return found == nodes_.end() ? nullptr : &found->second;
}

const BrowserNode* NodeStore::Find(NodeId id) const {
    return const_cast<NodeStore*>(this)->Find(id);
}

BrowserObject* NodeStore::FindObject(const Quellbase::ToInstDa* instance) {
    const auto found = objects_.find(instance);
    return found == objects_.end() ? nullptr : &found->second;
}

std::vector<BrowserNode*> NodeStore::AllNodes() {
    std::vector<BrowserNode*> all;
    all.reserve(nodes_.size());
    for (auto& entry : nodes_) all.push_back(&entry.second);
    return all;
}

BrowserNode& NodeStore::Create(BrowserNode draft) {
    // Ids start at 1 and are not reused, not even after Clear, so an old id cannot find a newer
    // node.
    const NodeId id{++lastId_};
    BrowserNode& node = nodes_.emplace(id, std::move(draft)).first->second;
    node.id = id;
    if (node.kind == NodeKind::Root) root_ = &node;
    if (!node.IsInstance() && !node.IsGroup()) return node;

    BrowserObject& object = ObjectOf(node);
    node.object = &object;
    object.nodes.insert(&node);
    // The object may already have twins, whose common state the new node takes over. For a new
    // object these are the object's initial values.
    node.markState = node.markable ? object.markState : MarkState::None;
    node.selected = node.selectable && object.selectedNode;
    if (node.IsLoose()) {
        // The new twin may make the loose ones superfluous.
        ReviewLooseNodes(object);
        // Inserted only after the review above, so that the new node does not queue itself.
        object.looseNodes.insert(&node);
        ++looseCount_;
    }
    return node;
}

void NodeStore::Delete(BrowserNode& node) {
    if (BrowserObject* object = node.object) {
        if (node.IsLoose()) --looseCount_;
        object->looseNodes.erase(&node);
        object->nodes.erase(&node);
        if (object->nodes.empty()) {
            // This destroys the object, so its pointer must not be used from here on.
            EraseObject(node);
        } else if (node.markable) {
            // It may have been noted as a changed parent, and only its twins are left to be weighed again.
            NoteChangedParent(object->Oldest());
        }
    }
    // The id is copied first, because the original lies within the entry that is being erased.
    nodes_.erase(NodeId{node.id});
}

void NodeStore::Clear() {
    root_ = nullptr;
    looseCount_ = 0;
    nodes_.clear();
    objects_.clear();
    groups_.clear();
    changedParents_.clear();
    looseToReview_.clear();
}

void NodeStore::Attach(BrowserNode& parent, BrowserNode& child) {
    parent.children.push_back(&child);
    child.parent = &parent;
    // Count looks up the tally through child.parent, so the link has to be set first.
    // DetachChildren counts down before it cuts the link for the same reason.
    Count(child, +1);
}

std::vector<BrowserNode*> NodeStore::DetachChildren(BrowserNode& parent,
                                                    const std::function<bool(const BrowserNode&)>& which) {
    std::vector<BrowserNode*> detached;
    std::erase_if(parent.children, [&](BrowserNode* child) {
        if (!which(*child)) return false;
        Count(*child, -1);
        child->parent = nullptr;
        detached.push_back(child);
        return true;
    });
    return detached;
}

std::vector<BrowserNode*> NodeStore::DetachChildren(BrowserNode& parent) {
    return DetachChildren(parent, [](const BrowserNode&) { return true; });
}

void NodeStore::SetHidden(BrowserNode& node, bool hidden) {
    if (node.hidden == hidden) return;
    // Looseness changes with the hidden flag, so the node leaves the loose set under the old value
    // and may enter it under the new one. Otherwise looseCount_ would drift away from the sets.
    if (node.IsLoose()) {
        node.object->looseNodes.erase(&node);
        --looseCount_;
    }
    node.hidden = hidden;
    node.wasShown = true;
    if (node.IsLoose()) {
        node.object->looseNodes.insert(&node);
        ++looseCount_;
        looseToReview_.push_back(node.id);
    }
}

void NodeStore::SetMarkState(BrowserNode& node, MarkState state) {
    // The node leaves its old counter before it enters the new one. Going from Unmarked to Marked
    // in a tally of 3 unmarked and 1 marked gives 2 and 2.
    Count(node, -1);
    node.markState = state;
    Count(node, +1);
}

void NodeStore::SetMarkable(BrowserNode& node, bool markable) {
    if (node.markable == markable) return;
    // The node's place in its parent's tally and its children's places in its own change with the flag.
    Count(node, -1);
    // Count ignores children of an unmarkable parent, so just one of the two loops over the
    // children takes effect: this one when the flag is being cleared, the last one when it is
    // being set.
    for (const BrowserNode* child : node.children) Count(*child, -1);
    // Asked before the node's own flag is set, so that it cannot find itself. Only a node with an
    // object may be made markable.
    if (markable && !node.object->FindMarkable()) node.object->markState = MarkState::Unmarked;
    node.markable = markable;
    node.markState = markable ? node.object->markState : MarkState::None;
    Count(node, +1);
    for (const BrowserNode* child : node.children) Count(*child, +1);
}

void NodeStore::ResetMarkStates() {
    const auto reset = [this](BrowserObject& object) {
        object.markState = MarkState::Unmarked;
        object.markTicket = ObjectSequence::kNoTicket;
        object.tally = {};
        ReviewLooseNodes(object);
    };
    // All tallies must be zero before the nodes are counted below. After that one pass in any
    // order will do, since a child's contribution depends on its own state and not on its
    // siblings.
    for (auto& entry : objects_) reset(entry.second);
    for (auto& entry : groups_) reset(entry.second);
    for (auto& [id, node] : nodes_) {
        node.markState = node.markable ? MarkState::Unmarked : MarkState::None;
        Count(node, +1);
    }
}

void NodeStore::ReviewLooseNodes(const BrowserObject& object) {
    for (const BrowserNode* node : object.looseNodes) looseToReview_.push_back(node->id);
}

// A reference group is an object of its own, or its mark would be that of the instance that owns it and of
// that instance's other groups.
BrowserObject& NodeStore::ObjectOf(const BrowserNode& node) {
    // The lookup creates the object if this is its first node.
    if (node.kind == NodeKind::Entity) return objects_[node.entity];
    if (node.IsInstance()) return objects_[node.instance];
    return groups_[{node.instance, node.name}];
}

// Has to choose the map and key just as ObjectOf does, so the fields that form the key must stay
// as they were when the node was created.
void NodeStore::EraseObject(const BrowserNode& node) {
    if (node.kind == NodeKind::Entity) {
        objects_.erase(node.entity);
    } else if (node.IsInstance()) {
        objects_.erase(node.instance);
    } else {
        groups_.erase({node.instance, node.name});
    }
}

void NodeStore::Count(const BrowserNode& child, int step) {
    const BrowserNode* parent = child.parent;
    if (!parent || !parent->markable) return;
    int* counter = CounterOf(parent->object->tally, child);
    if (!counter) return;
    *counter += step;
    NoteChangedParent(*parent);
}

void NodeStore::NoteChangedParent(const BrowserNode& parent) {
    // Drops only immediate repeats, which is cheap when many children of one parent are counted in
    // a row. The sequence A, A, B, A is kept as A, B, A, so whoever takes the list must cope with
    // duplicates.
    if (changedParents_.empty() || changedParents_.back() != parent.id) changedParents_.push_back(parent.id);
}

}  // namespace gorq
