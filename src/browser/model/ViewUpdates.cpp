#include "browser/model/ViewUpdates.h"

#include <algorithm>
#include <unordered_set>

#include "browser/model/NodeDescriber.h"
#include "browser/model/NodeStore.h"

namespace gorq {
namespace {

// The node whose item the node's item stands under.
NodeId ParentItemOf(const BrowserNode& node) {
    const BrowserNode* parent = node.parent;
    if (parent && parent->hidden) parent = parent->parent;
    return parent ? parent->id : NodeId::None;
}

// The nodes whose items stand under the node's item.
std::vector<BrowserNode*> ChildItemsOf(const BrowserNode& node) {
    std::vector<BrowserNode*> items;
    for (BrowserNode* child : node.children) {
        if (child->hidden) {
            items.insert(items.end(), child->children.begin(), child->children.end());
        } else {
            items.push_back(child);
        }
    }
    return items;
}

}  // namespace

ViewUpdates::Batch::Batch(ViewUpdates& views) : views_(views) {
    views_.Trees().BeginUpdate();
}

ViewUpdates::Batch::~Batch() {
    views_.Trees().EndUpdate();
}

void ViewUpdates::SetViews(ITreeViews& trees, IListViews& lists) {
    trees_ = &trees;
    lists_ = &lists;
}

void ViewUpdates::ShowItem(BrowserNode& node) {
    if (!node.hidden) return;
    nodes_.SetHidden(node, false);
    pending_.shown.push_back(node.id);
}

void ViewUpdates::HideItem(BrowserNode& node) {
    nodes_.SetHidden(node, true);
    // Also for a meta node that was hidden already: the trees may still keep its record.
    pending_.hidden.push_back(node.id);
}

void ViewUpdates::Relist(const BrowserObject& object) {
    if (object.IsInstance()) pending_.relist.push_back(object.Oldest().id);
}

void ViewUpdates::RemoveRows(BrowserNode& node) {
    if (node.searchHit) pending_.droppedHits.push_back(node.id);
    // Only these can have a row or, as the oldest, stand for the object among those to be relisted.
    if (!node.listed && !node.selectable && &node != &node.object->Oldest()) return;
    if (node.listed) Unlist(node);
    const BrowserNode* twin =
        node.object->FindNode([&](const BrowserNode& other) { return &other != &node; });
    if (twin) pending_.relist.push_back(twin->id);
}

void ViewUpdates::AddSearchHit(BrowserNode& node) {
    if (node.object->FindNode([](const BrowserNode& twin) { return twin.searchHit; })) return;
    node.searchHit = true;
    pending_.newHits.push_back(node.id);
}

void ViewUpdates::ClearSearchHits() {
    for (BrowserNode* node : nodes_.AllNodes()) {
        if (!std::exchange(node->searchHit, false)) continue;
        pending_.droppedHits.push_back(node->id);
        nodes_.ReviewLooseNodes(*node->object);
    }
}

void ViewUpdates::Flush(NodeDescriber& describer) {
    const bool refresh = std::exchange(refresh_, false);
    if (std::exchange(rebuild_, false)) {
        trees_->ClearBothTrees();
        // A node that was dropped in one place may have been taken up in another.
        trees_->RemoveNodes(pending_.hidden);
        ReinsertNodes(describer);
        trees_->RestoreTreeState();
    } else {
        ApplyChanges(describer);
        if (refresh) ReviewItems(describer);
    }
    UpdateAttributeList(describer);
    UpdateSearchList(describer);
    pending_ = {};
}

void ViewUpdates::Clear() {
    pending_ = {};
    rebuild_ = false;
    refresh_ = false;
    std::vector<NodeId> all;
    for (const BrowserNode* node : nodes_.AllNodes()) {
        all.push_back(node->id);
        if (node->listed) pending_.unlisted.push_back(node->id);
        if (node->searchHit) pending_.droppedHits.push_back(node->id);
    }
    trees_->ClearBothTrees();
    trees_->RemoveNodes(all);
    lists_->RemoveItems(Component::AttributeList, pending_.unlisted);
    lists_->RemoveItems(Component::SearchList, pending_.droppedHits);
    lists_->SetPropertyNode(NodeId::None);
    pending_ = {};
}

// In this order an item whose only child is replaced stays expanded. A node that was dropped in one place
// and taken up in another gets its new item once the old one is gone. Its old item takes every item under it
// along, so what comes to stand under the node waits for the new one too.
void ViewUpdates::ApplyChanges(NodeDescriber& describer) {
    std::unordered_set<NodeId> renewed;
    for (const NodeId id : pending_.hidden) {
        const BrowserNode* node = nodes_.Find(id);
        if (node && !node->hidden) renewed.insert(id);
    }
    if (renewed.empty()) {
        InsertItems(describer, pending_.shown);
    } else {
        std::vector<NodeId> arriving;
        std::vector<NodeId> waiting;
        // Parents are shown before their children.
        for (const NodeId id : pending_.shown) {
            const BrowserNode* node = nodes_.Find(id);
            if (!node) continue;
            if (renewed.contains(id) || renewed.contains(ParentItemOf(*node))) {
                renewed.insert(id);
                waiting.push_back(id);
            } else {
                arriving.push_back(id);
            }
        }
        InsertItems(describer, arriving);
        pending_.shown = std::move(waiting);
    }
    if (!pending_.hidden.empty()) trees_->RemoveNodes(pending_.hidden);
    if (!renewed.empty()) InsertItems(describer, pending_.shown);
}

// The trees show the look from the node.
ChildDescriptor ViewUpdates::Describe(NodeDescriber& describer, BrowserNode& node) {
    ChildDescriptor child = describer.MakeDescriptor(node);
    node.hasChildren = child.hasChildren;
    node.icon = child.icon;
    return child;
}

void ViewUpdates::InsertItems(NodeDescriber& describer, std::span<const NodeId> shown) {
    // One buffer serves all parents. Untouched room costs nothing, and many new nodes are often siblings.
    std::vector<ChildDescriptor> siblings;
    siblings.reserve(shown.size());
    for (auto next = shown.begin(); next != shown.end();) {
        siblings.clear();
        NodeId parent = NodeId::None;
        for (; next != shown.end(); ++next) {
            BrowserNode* node = nodes_.Find(*next);
            if (!node) continue;
            if (!siblings.empty() && ParentItemOf(*node) != parent) break;
            parent = ParentItemOf(*node);
            siblings.push_back(Describe(describer, *node));
        }
        if (!siblings.empty()) trees_->AddChildren(parent, siblings);
    }
}

void ViewUpdates::ReinsertNodes(NodeDescriber& describer) {
    std::vector<const BrowserNode*> order{nodes_.Root()};
    for (std::size_t next = 0; next < order.size(); ++next) {
        const std::vector<BrowserNode*> children = ChildItemsOf(*order[next]);
        order.insert(order.end(), children.begin(), children.end());
    }
    pending_.shown.clear();
    for (const BrowserNode* node : order) pending_.shown.push_back(node->id);
    InsertItems(describer, pending_.shown);
}

// Describes every item again and puts each item's children in order, as ReinsertNodes would, and expands
// the items as the trees last noted.
void ViewUpdates::ReviewItems(NodeDescriber& describer) {
    if (!nodes_.Root()) return;
    std::vector<ChildDescriptor> described;
    // The nodes whose items have more than one child item, each followed by those children and None.
    std::vector<NodeId> families;
    std::vector<BrowserNode*> pending{nodes_.Root()};
    while (!pending.empty()) {
        BrowserNode& node = *pending.back();
        pending.pop_back();
        described.push_back(Describe(describer, node));
        const std::vector<BrowserNode*> items = ChildItemsOf(node);
        if (items.size() > 1) {
            families.push_back(node.id);
            for (const BrowserNode* item : items) families.push_back(item->id);
            families.push_back(NodeId::None);
        }
        pending.insert(pending.end(), items.begin(), items.end());
    }
    trees_->UpdateNodes(std::move(described));
    for (auto parent = families.begin(); parent != families.end();) {
        const auto end = std::find(parent + 1, families.end(), NodeId::None);
        trees_->ArrangeChildren(*parent, {parent + 1, end});
        parent = end + 1;
    }
    trees_->RestoreTreeState();
    trees_->ResetNavigation();
}

void ViewUpdates::UpdateAttributeList(NodeDescriber& describer) {
    std::vector<ItemDescriptor> added;
    for (const NodeId id : pending_.relist) {
        const BrowserNode* any = nodes_.Find(id);
        if (!any) continue;
        BrowserObject& object = *any->object;
        BrowserNode* row = ChooseRow(object);
        if (object.listedNode) {
            if (!row) Unlist(*object.listedNode);
        } else if (auto item = row ? describer.MakeItemDescriptor(*row) : std::nullopt) {
            row->listed = true;
            object.listedNode = row;
            added.push_back(*item);
        }
    }
    if (!pending_.unlisted.empty()) lists_->RemoveItems(Component::AttributeList, pending_.unlisted);
    if (!added.empty()) lists_->AddInstances(Component::AttributeList, std::move(added));
}

void ViewUpdates::UpdateSearchList(NodeDescriber& describer) {
    if (!pending_.droppedHits.empty()) lists_->RemoveItems(Component::SearchList, pending_.droppedHits);
    std::vector<ItemDescriptor> added;
    for (const NodeId id : pending_.newHits) {
        BrowserNode& node = *nodes_.Find(id);
        if (auto item = describer.MakeItemDescriptor(node)) {
            added.push_back(*item);
        } else {
            node.searchHit = false;
            nodes_.ReviewLooseNodes(*node.object);
        }
    }
    if (!added.empty()) lists_->AddInstances(Component::SearchList, std::move(added));
}

BrowserNode* ViewUpdates::ChooseRow(const BrowserObject& object) const {
    if (object.selectedNode) return object.selectedNode;
    if (!listMarked_ || !object.IsMarked()) return nullptr;
    return object.FindNode([](const BrowserNode& node) { return node.markable && node.selectable; });
}

void ViewUpdates::Unlist(BrowserNode& node) {
    node.listed = false;
    node.object->listedNode = nullptr;
    pending_.unlisted.push_back(node.id);
}

}  // namespace gorq
