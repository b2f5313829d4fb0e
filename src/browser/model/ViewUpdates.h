#pragma once

#include <span>
#include <vector>

#include "browser/model/Descriptors.h"
#include "browser/model/IListViews.h"
#include "browser/model/ITreeViews.h"

namespace gorq {

class NodeDescriber;
class NodeStore;

// Collects what an operation means for the items of the trees and the rows of the lists, and hands it to
// them in bulk. The rule for the attribute list lives here: it has one row for each instance that is
// selected or, while marked ones are listed, marked and selectable. The model owns it.
class ViewUpdates {
public:
    // Holds painting back for one scope.
    class Batch {
    public:
        explicit Batch(ViewUpdates& views);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ViewUpdates& views_;
    };

    explicit ViewUpdates(NodeStore& nodes) : nodes_(nodes) {}

    void SetViews(ITreeViews& trees, IListViews& lists);
    ITreeViews& Trees() const { return *trees_; }
    IListViews& Lists() const { return *lists_; }

    // Gives a hidden node an item. Parents are shown before their children.
    void ShowItem(BrowserNode& node);
    // Takes a node's item away. Children are hidden before their parents.
    void HideItem(BrowserNode& node);
    // All items are inserted anew and expanded as the trees last noted.
    void RebuildTrees() { rebuild_ = true; }
    // The trees end up as RebuildTrees leaves them, but the items of nodes that stay are kept.
    void RefreshTrees() { refresh_ = true; }

    // The object may gain or lose its row in the attribute list.
    void Relist(const BrowserObject& object);
    // The node is about to be deleted. A twin takes over its row in the attribute list.
    void RemoveRows(BrowserNode& node);
    bool IsListMarked() const { return listMarked_; }
    void SetListMarked(bool listMarked) { listMarked_ = listMarked; }

    void AddSearchHit(BrowserNode& node);
    void ClearSearchHits();

    void Flush(NodeDescriber& describer);
    // Empties the views, ahead of the node store.
    void Clear();

private:
    static ChildDescriptor Describe(NodeDescriber& describer, BrowserNode& node);
    void InsertItems(NodeDescriber& describer, std::span<const NodeId> shown);
    void ApplyChanges(NodeDescriber& describer);
    void ReinsertNodes(NodeDescriber& describer);
    void ReviewItems(NodeDescriber& describer);
    void UpdateAttributeList(NodeDescriber& describer);
    void UpdateSearchList(NodeDescriber& describer);
    BrowserNode* ChooseRow(const BrowserObject& object) const;
    void Unlist(BrowserNode& node);

    struct Pending {
        std::vector<NodeId> shown;
        std::vector<NodeId> hidden;
        std::vector<NodeId> relist;  // One node of each object.
        std::vector<NodeId> unlisted;
        std::vector<NodeId> newHits;
        std::vector<NodeId> droppedHits;
    };

    NodeStore& nodes_;
    ITreeViews* trees_ = nullptr;
    IListViews* lists_ = nullptr;
    Pending pending_;
    bool rebuild_ = false;
    bool refresh_ = false;
    bool listMarked_ = true;
};

}  // namespace gorq
