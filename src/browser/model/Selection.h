#pragma once

#include <cstdint>
#include <span>

#include "browser/model/BrowserObject.h"

namespace gorq {

class NodeStore;
class ViewUpdates;

// The last node that joined the selection and the last one that left it, if any.
struct SelectionChange {
    NodeId added = NodeId::None;
    NodeId removed = NodeId::None;
};

// The selection, held per object: all selectable nodes of a selected instance are highlighted, and one of
// them stands for it. The model owns it.
class Selection {
public:
    Selection(NodeStore& nodes, ViewUpdates& views) : nodes_(nodes), views_(views) {}

    const ObjectSequence& Selected() const { return selected_; }
    // How many instances have left the selection, and the last of them, so that a step that deselects in
    // many places can tell the owner once.
    struct Departures {
        std::uint64_t count = 0;
        NodeId last = NodeId::None;
    };
    const Departures& Departed() const { return departed_; }

    // The nodes are selectable. An instance that the trees cannot highlight stays selected, since the user
    // had no means of keeping it; but one at a time, the last of the nodes replaces everything.
    SelectionChange SetSelection(std::span<BrowserNode* const> nodes, bool single);
    // The node is selectable.
    void AddToSelection(BrowserNode& node);
    void Deselect(BrowserObject& object);
    // Deselects all but the instance that was selected last, also those that the trees do not show.
    SelectionChange KeepOnlyLast();

    void SetSelectable(BrowserNode& node, bool selectable);
    // The node is about to be deleted. A twin takes its place, or else the instance is deselected.
    void Release(const BrowserNode& node);
    // Forgets everything, ahead of the node store.
    void Clear() { selected_.Clear(); }

private:
    void HighlightTwins(const BrowserObject& object) const;

    NodeStore& nodes_;
    ViewUpdates& views_;
    ObjectSequence selected_;
    Departures departed_;
};

}  // namespace gorq
