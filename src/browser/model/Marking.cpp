/*
 * Passes a mark from given objects down to what is loaded below them, rolls it back up through the
 * parents, and works out which instances the owner should hear about. Both directions go through
 * ApplyMarkState, which sets an object's state, hands it to its markable nodes and updates the
 * views. Parents whose children changed collect in the node store, and PropagateMarkUp takes them
 * from there until none remain. While a journal exists it notes the earlier tickets of touched
 * instances, which ChangesOf compares with the end state.
 */
#include "browser/model/Marking.h"

#include <utility>

#include "browser/model/NodeStore.h"
#include "browser/model/ViewUpdates.h"

namespace gorq {
namespace {

// Objects that are each other's ancestors could pass "marked" and "unmarked" round for ever. They end up
// partly marked instead. Elsewhere an object settles after two or three changes.
constexpr int kMaxChangesOfOneParent = 8;

// Two marked children and no others make the parent marked. If a more item remains as well, the
// parent becomes partly marked, unless it was marked already. An object without markable children
// keeps its own state.
MarkState ComputeMarkState(const BrowserObject& object, MarkParents markParents) {
    const ChildTally& children = object.tally;
    if (!children.HasMarkable()) return object.markState;
    if (children.partly > 0 || (children.marked > 0 && children.unmarked > 0)) return MarkState::Partly;
    if (children.marked == 0) return MarkState::Unmarked;
    // Children that are not loaded yet count as marked only if the parent itself was marked.
    const bool mayMark = children.more == 0 && markParents == MarkParents::Yes;
    return mayMark || object.IsMarked() ? MarkState::Marked : MarkState::Partly;
}

using TicketedNode = std::pair<ObjectSequence::Ticket, NodeId>;

// The journal is an unordered map, so the order has to come from the tickets: 7, 3 and 5 give the
// nodes of 3, 5 and 7.
std::vector<NodeId> InTicketOrder(std::vector<TicketedNode> nodes) {
    std::sort(nodes.begin(), nodes.end());
    std::vector<NodeId> ids;
    ids.reserve(nodes.size());
    for (const TicketedNode& node : nodes) ids.push_back(node.second);
    return ids;
}

}  // namespace

MarkChanges Marking::SetMarkState(std::span<BrowserObject* const> objects, MarkState state, bool singleMark) {
    journal_.emplace();
    for (BrowserObject* object : objects) {
        if (singleMark) ReplacePreviousMark(*object, state);
        PropagateMarkDown(*object, state);
    }
    PropagateMarkUp();
    return ChangesOf(*std::exchange(journal_, std::nullopt));
}

void Marking::PropagateMarkDown(BrowserObject& object, MarkState state) {
    std::vector<BrowserObject*> pending{&object};
    while (!pending.empty()) {
        BrowserObject& next = *pending.back();
        pending.pop_back();
        // An object that already has the state ends the descent. This also stops cycles, as the
        // state is set before the children are queued.
        if (next.markState == state) continue;
        ApplyMarkState(next, state);

        const auto firstChild = static_cast<std::ptrdiff_t>(pending.size());
        for (const BrowserNode* node : next.nodes) {
            if (!node->markable) continue;
            for (const BrowserNode* child : node->children) {
                if (child->markable) pending.push_back(child->object);
            }
        }
        // The stack pops from its end, so children A, B are stored as B, A. A and what lies below
        // it then get their tickets before B.
        std::reverse(pending.begin() + firstChild, pending.end());
    }
}

void Marking::PropagateMarkUp(MarkParents markParents) {
    std::unordered_map<const BrowserObject*, int> changes;
    for (auto parents = nodes_.TakeChangedParents(); !parents.empty();
         parents = nodes_.TakeChangedParents()) {
        for (const NodeId id : parents) {
            const BrowserNode* parent = nodes_.Find(id);
            if (!parent) continue;
            BrowserObject& object = *parent->object;
            MarkState state = ComputeMarkState(object, markParents);
            // Only real changes count: the first eight pass, and from the ninth on the object is
            // held at partly marked, so the loop ends.
            if (state != object.markState && ++changes[&object] > kMaxChangesOfOneParent)
                state = MarkState::Partly;
            if (state != object.markState) ApplyMarkState(object, state);
        }
    }
}

MarkChanges Marking::SetMarkable(std::span<BrowserNode* const> groups, bool markable) {
    journal_.emplace();
    // All boxes first: a group's twins share its mark, and one that had no box yet when the mark came down
    // would keep its children out of it.
    for (BrowserNode* group : groups) {
        nodes_.SetMarkable(*group, markable);
        ShowMarkState(*group);
    }
    for (const BrowserNode* group : groups) {
        if (!group->parent) continue;
        Inherit(*group);
        ForgetPartlyMarked(*group->parent);
    }
    PropagateMarkUp();
    return ChangesOf(*std::exchange(journal_, std::nullopt));
}

void Marking::Inherit(const BrowserNode& child) {
    if (child.markable && child.parent->IsMarked()) PropagateMarkDown(*child.object, MarkState::Marked);
}

// ComputeMarkState leaves an object without markable children as it is, so without this step a
// partly marked one would stay so.
void Marking::ForgetPartlyMarked(const BrowserNode& parent) {
    if (parent.markState == MarkState::Partly && !parent.object->tally.HasMarkable()) {
        ApplyMarkState(*parent.object, MarkState::Unmarked);
    }
}

void Marking::Release(const BrowserNode& node) {
    if (!node.markable || node.object->FindMarkable(&node)) return;
    if (node.markState != MarkState::Unmarked) ApplyMarkState(*node.object, MarkState::Unmarked);
    if (previousMark_ == node.object) previousMark_ = nullptr;
}

void Marking::Reset() {
    // Relisting needs the marked instances, so it comes before Clear empties the sequence.
    for (const BrowserObject* object : marked_.ToVector()) views_.Relist(*object);
    Clear();
    nodes_.ResetMarkStates();
    for (const BrowserNode* node : nodes_.AllNodes()) ShowMarkState(*node);
}

void Marking::Clear() {
    marked_.Clear();
    previousMark_ = nullptr;
    journal_.reset();
}

// The old mark goes first, so that the new one holds where one object stands below the other.
void Marking::ReplacePreviousMark(BrowserObject& object, MarkState state) {
    if (state == MarkState::Unmarked) {
        if (previousMark_ == &object) previousMark_ = nullptr;
        return;
    }
    if (previousMark_ && previousMark_ != &object) {
        PropagateMarkDown(*previousMark_, MarkState::Unmarked);
        // Parents are settled before the new mark goes down. If C was marked and its parent P
        // became marked through it, marking P next would otherwise find P still marked and skip
        // it, and the later roll-up would unmark P.
        PropagateMarkUp();
    }
    previousMark_ = &object;
}

void Marking::ApplyMarkState(BrowserObject& object, MarkState state) {
    if (object.IsInstance() && object.IsMarked() != (state == MarkState::Marked)) {
        // Only the first touch is kept, so the ticket is the one from before the operation,
        // however often the mark changes. Partly marked counts as not marked here.
        if (journal_) journal_->try_emplace(&object, object.markTicket);
        if (object.IsMarked()) {
            marked_.Remove(std::exchange(object.markTicket, ObjectSequence::kNoTicket));
            nodes_.ReviewLooseNodes(object);
        } else {
            object.markTicket = marked_.Append(object);
        }
        views_.Relist(object);
    }
    object.markState = state;
    for (BrowserNode* node : object.nodes) {
        if (!node->markable) continue;
        nodes_.SetMarkState(*node, state);
        ShowMarkState(*node);
    }
}

void Marking::ShowMarkState(const BrowserNode& node) const {
    if (!node.hidden) views_.Trees().SetNodeStateImage(node.id, node.markState);
    if (node.listed || node.searchHit) views_.Lists().SetItemMark(node.id, node.markState);
}

MarkChanges Marking::ChangesOf(const Journal& journal) {
    std::vector<TicketedNode> marked;
    std::vector<TicketedNode> unmarked;
    for (const auto& [object, ticketBefore] : journal) {
        const bool wasMarked = ticketBefore != ObjectSequence::kNoTicket;
        // An instance that was marked and unmarked again within the operation, or the reverse, is
        // not reported.
        if (wasMarked == object->IsMarked()) continue;
        const NodeId node = object->FindMarkable()->id;
        if (wasMarked) {
            unmarked.emplace_back(ticketBefore, node);
        } else {
            marked.emplace_back(object->markTicket, node);
        }
    }
    return {InTicketOrder(std::move(marked)), InTicketOrder(std::move(unmarked))};
}

}  // namespace gorq
