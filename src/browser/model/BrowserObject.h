#pragma once

#include <algorithm>

#include "browser/model/BrowserNode.h"
#include "browser/model/ObjectSequence.h"
#include "browser/model/TwinSet.h"

namespace gorq {

// How many children the markable nodes of an object have in each state. It is kept up to date with every
// change, so that a parent's state is known without a look at its children.
struct ChildTally {
    int unmarked = 0;
    int marked = 0;
    int partly = 0;
    int more = 0;

    bool HasMarkable() const { return unmarked + marked + partly > 0; }
};

// What twins have in common: an instance, an entity, or one reference attribute of an instance. Mark,
// selection and the row in the attribute list belong to the object; the nodes only mirror them. The node
// store owns it for as long as it has a node.
struct BrowserObject {
    TwinSet nodes;
    TwinSet looseNodes;  // Those among them that are loose.

    // Unmarked unless one of the nodes is markable.
    MarkState markState = MarkState::Unmarked;
    ChildTally tally;
    // Its places among the marked and the selected instances.
    ObjectSequence::Ticket markTicket = ObjectSequence::kNoTicket;
    ObjectSequence::Ticket selectionTicket = ObjectSequence::kNoTicket;
    // The node that stands for it in the selection; null while it is not selected.
    BrowserNode* selectedNode = nullptr;
    BrowserNode* listedNode = nullptr;

    BrowserNode& Oldest() const { return *nodes.Oldest(); }
    bool IsInstance() const { return Oldest().IsInstance(); }
    // An instance that has no item in the trees.
    bool IsLoose() const { return looseNodes.size() == nodes.size(); }
    bool IsMarked() const { return markState == MarkState::Marked; }

    template <class Predicate>
    BrowserNode* FindNode(Predicate matches) const {
        const auto found =
            std::find_if(nodes.begin(), nodes.end(), [&](BrowserNode* node) { return matches(*node); });
        return found == nodes.end() ? nullptr : *found;
    }
    BrowserNode* FindShown() const {
        return FindNode([](const BrowserNode& node) { return !node.hidden; });
    }
    BrowserNode* FindMarkable(const BrowserNode* except = nullptr) const {
        return FindNode([&](const BrowserNode& node) { return node.markable && &node != except; });
    }
    BrowserNode* FindSelectable(const BrowserNode* except = nullptr) const {
        return FindNode([&](const BrowserNode& node) { return node.selectable && &node != except; });
    }
};

}  // namespace gorq
