#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "browser/model/BrowserObject.h"

namespace gorq {

class NodeStore;
class ViewUpdates;

// The instances that became marked, in the order of marking, and those that ceased to be, in the order in
// which they had been marked.
struct MarkChanges {
    std::vector<NodeId> marked;
    std::vector<NodeId> unmarked;
};

// Whether a parent becomes marked when all its children are.
enum class MarkParents { No, Yes };

// The three-state marks: held per object, passed down to loaded children and rolled up into parents. Twins
// make cycles and chains of any length possible, so nothing here recurses. The model owns it.
class Marking {
public:
    Marking(NodeStore& nodes, ViewUpdates& views) : nodes_(nodes), views_(views) {}

    // The marked instances.
    const ObjectSequence& Marked() const { return marked_; }

    // In single-mark mode a mark replaces the one that was set before.
    MarkChanges SetMarkState(std::span<BrowserObject* const> objects, MarkState state, bool singleMark);
    // Gives the object and all that is loaded below its nodes the state. PropagateMarkUp must follow.
    void PropagateMarkDown(BrowserObject& object, MarkState state);
    // Recomputes every parent whose children have changed, and then its parents.
    void PropagateMarkUp(MarkParents markParents = MarkParents::Yes);

    // A node that is loaded below a marked parent starts marked.
    void Inherit(const BrowserNode& child);
    // A node is no longer partly marked when the children that made it so have gone for good.
    void ForgetPartlyMarked(const BrowserNode& parent);
    // The node is about to be deleted. The mark goes with the last node that can carry it.
    void Release(const BrowserNode& node);
    // Gives groups a mark box or takes it away. A group that gets one follows a marked parent, or else its
    // children; a parent is no longer partly marked for a group that lost it.
    MarkChanges SetMarkable(std::span<BrowserNode* const> groups, bool markable);
    // Takes all marks away, after the nodes' markable flags have changed.
    void Reset();
    // Forgets everything, ahead of the node store.
    void Clear();

private:
    // For each instance that an operation has touched, its ticket before.
    using Journal = std::unordered_map<BrowserObject*, ObjectSequence::Ticket>;

    void ReplacePreviousMark(BrowserObject& object, MarkState state);
    void ApplyMarkState(BrowserObject& object, MarkState state);
    void ShowMarkState(const BrowserNode& node) const;
    static MarkChanges ChangesOf(const Journal& journal);

    NodeStore& nodes_;
    ViewUpdates& views_;
    ObjectSequence marked_;
    BrowserObject* previousMark_ = nullptr;
    std::optional<Journal> journal_;  // Kept while the owner is to hear of changes.
};

}  // namespace gorq
