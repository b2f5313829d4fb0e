#include "browser/tree/CTreeController.h"

#include <algorithm>
#include <cmath>

#include "browser/filter/ResourceIds.h"
#include "browser/model/BrowserModel.h"
#include "browser/tree/ChildOrder.h"
#include "browser/tree/ResourceIds.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Module.h"
#include "kit/ui/UpdateScope.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {
namespace {

constexpr UINT kUpperTreeId = 3;
constexpr UINT kLowerTreeId = 4;
constexpr double kThousand = 1000;

// Visits every item of the tree, collapsed or not, each before those below it.
template <class Visit>
void ForEachItem(const kit::TreeItems& items, Visit visit) {
    const auto top = items.ChildrenOf(kit::kNoItem);
    std::vector<const kit::TreeItem*> pending(top.begin(), top.end());
    while (!pending.empty()) {
        const kit::TreeItem& item = *pending.back();
        pending.pop_back();
        pending.insert(pending.end(), item.children.begin(), item.children.end());
        visit(item);
    }
}

}  // namespace

CTreeController::CTreeController(BrowserModel& model, ITreeHost& host)
    : Splitter(Direction::Stacked), model_(model), host_(host) {
    SetPanes(&upper_, &lower_);
    lower_.ShareItems(upper_);
}

bool CTreeController::OnCreate() {
    return upper_.Create(Handle(), kUpperTreeId) && lower_.Create(Handle(), kLowerTreeId);
}

void CTreeController::SetImageLists(HIMAGELIST normal, HIMAGELIST state) {
    for (CInstTree* tree : Trees()) tree->SetImageLists(normal, state);
}

void CTreeController::SetFont(HFONT font) {
    Splitter::SetFont(font);
    for (CInstTree* tree : Trees()) tree->SetFont(font);
}

int CTreeController::GetSplitRatio() const {
    return static_cast<int>(std::lround((1 - Ratio()) * kThousand));
}

void CTreeController::SetSplitRatio(int thousandths) {
    SetRatio(1 - thousandths / kThousand);
}

void CTreeController::SetTreeStyleFlag(bool multipleSelection) {
    for (CInstTree* tree : Trees()) tree->SetMultipleSelection(multipleSelection);
}

void CTreeController::EnableDrag(bool enable) {
    for (CInstTree* tree : Trees()) tree->EnableDrag(enable);
}

void CTreeController::SetCaption(const std::wstring& caption) {
    caption_ = caption;
    RefreshCaption();
}

void CTreeController::RefreshCaption() {
    const std::wstring title =
        host_.IsFilterActive() ? kit::LoadText(IDS_FILTER_PREFIX) + caption_ : caption_;
    for (CInstTree* tree : Trees()) tree->SetColumnTitle(0, title);
}

void CTreeController::ShowTypeColumn() {
    const bool shown = model_.GetConfig().GetTypeInfo().shown;
    for (CInstTree* tree : Trees()) tree->ShowColumn(CInstTree::kTypeColumn, shown);
}

void CTreeController::ShowValueColumn() {
    const bool shown = model_.GetConfig().GetValueInfo().shown;
    for (CInstTree* tree : Trees()) tree->ShowColumn(CInstTree::kValueColumn, shown);
}

void CTreeController::SpreadColumns() {
    for (CInstTree* tree : Trees()) tree->DistributeColumnWidths();
}

void CTreeController::SetColumnWidths(const std::vector<int>& widths) {
    for (CInstTree* tree : Trees()) tree->SetColumnWidths(widths);
}

void CTreeController::BeginUpdate() {
    for (CInstTree* tree : Trees()) tree->BeginUpdate();
}

void CTreeController::EndUpdate() {
    for (CInstTree* tree : Trees()) tree->EndUpdate();
}

void CTreeController::RedrawTrees() {
    for (CInstTree* tree : Trees()) tree->Redraw();
}

const BrowserNode* CTreeController::ShownNode(NodeId node) const {
    return upper_.Items().Contains(ToItem(node)) ? model_.FindNode(node) : nullptr;
}

std::optional<ItemState> CTreeController::FindItemState(NodeId node) const {
    const BrowserNode* shown = ShownNode(node);
    if (!shown) return std::nullopt;
    return ItemState{.hasChildren = shown->hasChildren && !childless_.contains(node),
                     .selectable = shown->selectable,
                     .selected = shown->selected,
                     .more = shown->IsMore(),
                     .markState = shown->markState,
                     .icon = shown->icon};
}

std::wstring_view CTreeController::TextOf(NodeId node, CInstTree::ColumnId column) const {
    const BrowserNode* shown = ShownNode(node);
    if (!shown) return {};
    if (column == CInstTree::kLabelColumn) return shown->name;
    if (column == CInstTree::kTypeColumn) return shown->typeText;
    const auto value = valueTexts_.find(node);
    return value == valueTexts_.end() ? std::wstring_view() : value->second;
}

ChildSorting CTreeController::Sorting() const {
    return model_.GetConfig().IsSortingOff() ? ChildSorting::AsDelivered : ChildSorting::ByLabel;
}

// Puts the children in order and gives for each the number of present children that go before it. Present
// items whose nodes are gone leave in this update, so only the others decide where the children go.
std::vector<kit::TreeItems::Insertion> CTreeController::PlaceChildren(
    NodeId parent, std::span<ChildDescriptor> children) const {
    const auto items = upper_.Items().ChildrenOf(ToItem(parent));
    const ChildSorting sorting = Sorting();
    SortChildren(children, sorting);
    std::vector<kit::TreeItems::Insertion> insertions;
    insertions.reserve(children.size());
    // Children that are the first of their parent are placed as they are sorted.
    if (items.empty()) {
        for (const ChildDescriptor& child : children) insertions.push_back({ToItem(child.node), 0});
        return insertions;
    }
    std::vector<PresentChild> present;
    std::vector<size_t> places;  // Of each of them among the items.
    present.reserve(items.size());
    places.reserve(items.size());
    for (size_t place = 0; place < items.size(); ++place) {
        if (const BrowserNode* node = model_.FindNode(ToNode(items[place]->key))) {
            present.push_back({node->element, node->name, node->IsMore()});
            places.push_back(place);
        }
    }
    const std::vector<size_t> positions = MergePositions(present, children, sorting);
    for (size_t index = 0; index < children.size(); ++index) {
        const size_t position = positions[index];
        insertions.push_back(
            {ToItem(children[index].node), position < places.size() ? places[position] : items.size()});
    }
    return insertions;
}

void CTreeController::AddChildren(NodeId parent, std::span<ChildDescriptor> children) {
    if (children.empty() || (parent != NodeId::None && !upper_.Items().Contains(ToItem(parent)))) return;
    std::vector<kit::TreeItems::Insertion> insertions = PlaceChildren(parent, children);
    std::vector<kit::ItemKey> selected;
    for (ChildDescriptor& child : children) {
        if (child.selected) selected.push_back(ToItem(child.node));
        TakeDescription(child);
    }
    // The trees take the insertions from front to back.
    const auto isBefore = [](const auto& a, const auto& b) { return a.position < b.position; };
    if (!std::is_sorted(insertions.begin(), insertions.end(), isBefore))
        std::stable_sort(insertions.begin(), insertions.end(), isBefore);
    const kit::UpdateScope update(*this);
    upper_.Insert(ToItem(parent), insertions);  // And so into the lower tree, which shares the items.
    for (CInstTree* tree : Trees()) {
        for (const kit::ItemKey item : selected) tree->SetSelected(item, true);
    }
}

// The node tells the rest; a node without a value text is the most common by far.
void CTreeController::TakeDescription(ChildDescriptor& child) {
    if (child.valueText.empty()) {
        valueTexts_.erase(child.node);
    } else {
        valueTexts_[child.node] = std::move(child.valueText);
    }
    childless_.erase(child.node);
}

void CTreeController::RemoveNodes(std::span<const NodeId> nodes) {
    std::vector<kit::ItemKey> items(nodes.size());
    std::transform(nodes.begin(), nodes.end(), items.begin(), ToItem);
    const kit::UpdateScope update(*this);
    upper_.Remove(items);
    for (const NodeId node : nodes) {
        valueTexts_.erase(node);
        childless_.erase(node);
        if (SavedItem* saved = FindSaved(node)) saved->snapshots = {};
    }
}

void CTreeController::ClearBothTrees() {
    upper_.Clear();
}

void CTreeController::UpdateNodes(std::vector<ChildDescriptor> nodes) {
    const kit::UpdateScope update(*this);
    for (ChildDescriptor& node : nodes) {
        // The trees share the item, and each has its own highlight on it.
        const kit::TreeItem* item = upper_.Items().Find(ToItem(node.node));
        if (!item) continue;
        TakeDescription(node);
        for (CInstTree* tree : Trees()) {
            if (tree->Items().IsSelected(*item) != node.selected) tree->SetSelected(item->key, node.selected);
        }
    }
    RedrawTrees();
}

void CTreeController::ArrangeChildren(NodeId parent, std::span<const NodeId> children) {
    const auto items = upper_.Items().ChildrenOf(ToItem(parent));
    if (items.size() != children.size()) return;
    std::vector<PresentChild> delivered;
    delivered.reserve(children.size());
    for (const NodeId child : children) {
        const BrowserNode* node = ShownNode(child);
        if (!node) return;
        delivered.push_back({node->element, node->name, node->IsMore()});
    }
    std::vector<kit::ItemKey> order;
    order.reserve(children.size());
    for (const size_t index : SortedOrder(delivered, Sorting())) order.push_back(ToItem(children[index]));
    if (std::equal(order.begin(), order.end(), items.begin(), items.end(),
                   [](kit::ItemKey key, const kit::TreeItem* item) { return key == item->key; }))
        return;
    const kit::UpdateScope update(*this);
    upper_.Arrange(ToItem(parent), order);  // And so in the lower tree, which shares the items.
}

void CTreeController::ResetNavigation() {
    const kit::UpdateScope update(*this);
    for (const Component component : kTrees) {
        CInstTree& tree = Tree(component);
        tree.ClearCaret();
        if (IsShown(component)) continue;
        ForEachItem(tree.Items(), [&](const kit::TreeItem& item) { tree.Collapse(item.key); });
    }
}

// The trees share their items, so one walk sees the state of each item in both.
void CTreeController::SaveTreeState() {
    snapshots_.clear();
    ForEachItem(upper_.Items(), [&](const kit::TreeItem& item) {
        SavedItem saved{.node = ToNode(item.key)};
        for (size_t index = 0; index < kTrees.size(); ++index) {
            if (!IsShown(kTrees[index])) continue;
            const kit::TreeItems& items = Tree(kTrees[index]).Items();
            saved.snapshots[index] = {.expanded = items.IsExpanded(item),
                                      .shown = item.level > 0 && items.IsExpanded(*item.parent)};
        }
        const auto isSet = [](const Snapshot& snapshot) { return snapshot.expanded || snapshot.shown; };
        if (std::ranges::any_of(saved.snapshots, isSet)) snapshots_.push_back(saved);
    });
    std::ranges::sort(snapshots_, {}, &SavedItem::node);
}

CTreeController::SavedItem* CTreeController::FindSaved(NodeId node) {
    const auto found = std::ranges::lower_bound(snapshots_, node, {}, &SavedItem::node);
    return found != snapshots_.end() && found->node == node ? &*found : nullptr;
}

void CTreeController::RestoreTreeState() {
    const kit::UpdateScope update(*this);
    for (size_t index = 0; index < kTrees.size(); ++index) {
        CInstTree& tree = Tree(kTrees[index]);
        // Most items are as they were, and are left alone.
        for (const auto& [node, snapshots] : snapshots_) {
            const kit::TreeItem* item = tree.Items().Find(ToItem(node));
            if (!item) continue;
            if (snapshots[index].shown && !tree.Items().IsExpanded(*item->parent))
                tree.Expand(item->parent->key);
            if (snapshots[index].expanded && !tree.Items().IsExpanded(*item)) tree.Expand(item->key);
        }
    }
}

void CTreeController::SetNodeLabel(NodeId /*node*/, const std::wstring& /*label*/) {
    RedrawTrees();
}

void CTreeController::SetNodeStateImage(NodeId /*node*/, MarkState /*state*/) {
    RedrawTrees();
}

void CTreeController::SetNodeSelectable(NodeId node, bool selectable) {
    if (!selectable) SetNodeSelected(node, false);
}

void CTreeController::SetNodeSelected(NodeId node, bool selected) {
    for (CInstTree* tree : Trees()) tree->SetSelected(ToItem(node), selected);
}

void CTreeController::ExpandNode(NodeId node, Component tree) {
    Tree(tree).Expand(ToItem(node));
}

bool CTreeController::IsNodeExpanded(NodeId node, Component tree) const {
    return IsShown(tree) && Tree(tree).Items().IsExpanded(ToItem(node));
}

NodeId CTreeController::GetSelectedNodeData(Component tree) const {
    return IsShown(tree) ? ToNode(Tree(tree).Items().Caret()) : NodeId::None;
}

Result CTreeController::SelectNode(NodeId node, Component tree) {
    if (!Tree(tree).Items().Contains(ToItem(node))) return Result::NodeNotInBrowser;
    Tree(tree).SetCaret(ToItem(node));
    return Result::Ok;
}

void CTreeController::OnItemExpanding(NodeId node) {
    const kit::WaitCursor wait;
    model_.LoadChildren(node);
    if (!upper_.Items().Contains(ToItem(node)) || !upper_.Items().ChildrenOf(ToItem(node)).empty()) return;
    childless_.insert(node);
    RedrawTrees();
}

// The nodes of a tree's highlighted items. Those that cannot be selected lose their highlight instead.
std::vector<NodeId> CTreeController::TakeSelectable(CInstTree& tree) {
    const kit::UpdateScope update(*this);
    std::vector<NodeId> nodes;
    for (const kit::ItemKey item : tree.Items().SelectedItems()) {
        if (const BrowserNode* node = ShownNode(ToNode(item)); node && node->selectable) {
            nodes.push_back(ToNode(item));
        } else {
            tree.SetSelected(item, false);
        }
    }
    return nodes;
}

void CTreeController::CollectSelection(Component tree, bool bothTrees, NodeId dropped) {
    std::vector<NodeId> nodes = TakeSelectable(bothTrees ? upper_ : Tree(tree));
    if (bothTrees) {
        for (const NodeId node : TakeSelectable(lower_)) {
            if (!upper_.Items().IsSelected(ToItem(node))) nodes.push_back(node);
        }
    }
    model_.SetSelection(nodes, dropped);
}

void CTreeController::OnItemActivate(Component tree, NodeId node) {
    if (ExpandMore(node)) return;
    const std::optional<ItemState> look = FindItemState(node);
    if (!look) return;
    const MarkState state = look->markState == MarkState::Marked ? MarkState::Unmarked : MarkState::Marked;
    if (Tree(tree).Items().IsSelected(ToItem(node))) {
        model_.SetMarkState(TakeSelectable(Tree(tree)), state);
    } else if (look->markState != MarkState::None) {
        model_.SetMarkState(node, state);
    }
}

bool CTreeController::ExpandMore(NodeId node) {
    const std::optional<ItemState> look = FindItemState(node);
    if (!look || !look->more) return false;
    const kit::WaitCursor wait;
    model_.LoadMore(node);
    return true;
}

}  // namespace gorq
