#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "browser/model/BrowserObject.h"

namespace gorq {

// Owns the nodes and their objects, and keeps the links between them: parents and children, twins, and the
// tallies of the children's marks. It knows neither views nor owner. Nodes and objects never move.
class NodeStore {
public:
    NodeStore();

    BrowserNode* Root() const { return root_; }
    std::size_t Size() const { return nodes_.size(); }
    // Null for a node that is gone.
    BrowserNode* Find(NodeId id);
    const BrowserNode* Find(NodeId id) const;
    // Null for an instance that has no node.
    BrowserObject* FindObject(const Quellbase::ToInstDa* instance);
    // In no particular order.
    std::vector<BrowserNode*> AllNodes();
    // Whether any node is loose, so that a pass over all nodes for the loose ones can be saved.
    bool HasLooseNodes() const { return looseCount_ > 0; }

    // Makes a hidden node without a parent, which takes mark and selection from its twins.
    BrowserNode& Create(BrowserNode draft);
    // The node has neither parent nor children.
    void Delete(BrowserNode& node);
    void Clear();

    void Attach(BrowserNode& parent, BrowserNode& child);
    // Gives the children that were detached; both they and the others keep their order.
    std::vector<BrowserNode*> DetachChildren(BrowserNode& parent,
                                             const std::function<bool(const BrowserNode&)>& which);
    std::vector<BrowserNode*> DetachChildren(BrowserNode& parent);
    void SetHidden(BrowserNode& node, bool hidden);

    void SetMarkState(BrowserNode& node, MarkState state);
    // A node that becomes markable takes its object's state, or Unmarked when it is the object's only
    // markable node.
    void SetMarkable(BrowserNode& node, bool markable);
    // Makes everything unmarked, after the nodes' markable flags have changed.
    void ResetMarkStates();

    // Takes note that the object's loose nodes may no longer be needed.
    void ReviewLooseNodes(const BrowserObject& object);
    // What has happened since the last call: the parents whose tally changed, and the loose nodes to review.
    std::vector<NodeId> TakeChangedParents() { return std::exchange(changedParents_, {}); }
    std::vector<NodeId> TakeLooseNodes() { return std::exchange(looseToReview_, {}); }
    bool HasLooseNodesToReview() const { return !looseToReview_.empty(); }

private:
    // A reference group of an instance, which is an object of its own.
    struct GroupKey {
        const Quellbase::ToInstDa* instance;
        std::wstring attribute;

        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        std::size_t operator()(const GroupKey& key) const noexcept {
            return std::hash<const void*>{}(key.instance);
        }
    };

    BrowserObject& ObjectOf(const BrowserNode& node);
    void EraseObject(const BrowserNode& node);
    void Count(const BrowserNode& child, int step);
    void NoteChangedParent(const BrowserNode& parent);

    std::unordered_map<NodeId, BrowserNode> nodes_;
    // Instances and entities by their address; they are the most.
    std::unordered_map<const void*, BrowserObject> objects_;
    std::unordered_map<GroupKey, BrowserObject, GroupKeyHash> groups_;
    BrowserNode* root_ = nullptr;
    std::uint64_t lastId_ = 0;
    std::size_t looseCount_ = 0;
    std::vector<NodeId> changedParents_;
    std::vector<NodeId> looseToReview_;
};

}  // namespace gorq
