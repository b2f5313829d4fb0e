#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "browser/model/ITreeViews.h"
#include "browser/tree/CInstTree.h"
#include "browser/tree/ChildOrder.h"
#include "browser/tree/ITreeHost.h"
#include "browser/tree/ItemKeys.h"
#include "kit/ui/Splitter.h"

namespace gorq {

class BrowserModel;

// The tree side of the browser: one window with the upper and the lower tree and the bar between them, made
// with Create({.parent = ...}). Both trees show each item from its node and share their items, which change
// through the upper one. The browser window owns it. Everything but the focus works without a window.
class CTreeController final : public kit::Splitter, public ITreeViews {
public:
    // Only keeps the arguments, which may still be under construction.
    CTreeController(BrowserModel& model, ITreeHost& host);
    ~CTreeController() override { Destroy(); }

    // Settings

    // The image lists stay the caller's.
    void SetImageLists(HIMAGELIST normal, HIMAGELIST state);
    void SetFont(HFONT font) override;
    void SetSingleTreeMode(bool single) { ShowPane(Pane::Second, !single); }
    // The lower tree's share of the height in thousandths.
    int GetSplitRatio() const;
    void SetSplitRatio(int thousandths);
    // Whether the user can select several items.
    void SetTreeStyleFlag(bool multipleSelection);
    void EnableDrag(bool enable);
    // The heading of the first column; it gets a prefix while the host's filter is active.
    void SetCaption(const std::wstring& caption);
    void RefreshCaption();
    // These two show or hide their column as the configuration says.
    void ShowTypeColumn();
    void ShowValueColumn();
    void SpreadColumns();

    // ITreeViews

    void BeginUpdate() override;
    void EndUpdate() override;
    void AddChildren(NodeId parent, std::span<ChildDescriptor> children) override;
    void RemoveNodes(std::span<const NodeId> nodes) override;
    void ClearBothTrees() override;
    void UpdateNodes(std::vector<ChildDescriptor> nodes) override;
    void ArrangeChildren(NodeId parent, std::span<const NodeId> children) override;
    void ResetNavigation() override;
    void SaveTreeState() override;
    void RestoreTreeState() override;
    void SetNodeLabel(NodeId node, const std::wstring& label) override;
    void SetNodeStateImage(NodeId node, MarkState state) override;
    void SetNodeSelectable(NodeId node, bool selectable) override;
    void SetNodeSelected(NodeId node, bool selected) override;
    void ExpandNode(NodeId node, Component tree) override;
    bool IsNodeExpanded(NodeId node, Component tree) const override;
    NodeId GetSelectedNodeData(Component tree) const override;
    Result SelectNode(NodeId node, Component tree) override;

    // For the trees

    BrowserModel& Model() const { return model_; }
    ITreeHost& Host() const { return host_; }
    CInstTree& Tree(Component tree) { return tree == Component::LowerTree ? lower_ : upper_; }
    const CInstTree& Tree(Component tree) const { return tree == Component::LowerTree ? lower_ : upper_; }
    // False for the lower tree in single-tree mode.
    bool IsShown(Component tree) const { return tree != Component::LowerTree || IsPaneShown(Pane::Second); }
    // Nothing for a node without an item.
    std::optional<ItemState> FindItemState(NodeId node) const;
    // What the node's item shows in that column; empty for a node without an item.
    std::wstring_view TextOf(NodeId node, CInstTree::ColumnId column) const;

    // Loads the children of an item that has none yet. Without any, it loses its button.
    void OnItemExpanding(NodeId node);
    // Hands the highlighted items of one tree, or of both, to the model as the selection. `dropped` is a node
    // whose item the user has just toggled off.
    void CollectSelection(Component tree, bool bothTrees, NodeId dropped);
    // Toggles the mark of a node, or of the whole selection that it is in; loads the block of a more node.
    void OnItemActivate(Component tree, NodeId node);
    // False for a node that is not a more node.
    bool ExpandMore(NodeId node);
    void SetColumnWidths(const std::vector<int>& widths);

protected:
    bool OnCreate() override;

private:
    // The state of a node's item in each tree when the trees were last saved.
    struct Snapshot {
        bool expanded = false;
        bool shown = false;  // Its parent item was expanded.
    };
    using Snapshots = std::array<Snapshot, 2>;  // Upper tree, lower tree.
    struct SavedItem {
        NodeId node = NodeId::None;
        Snapshots snapshots;
    };

    // Null for a node without an item.
    const BrowserNode* ShownNode(NodeId node) const;
    // Null for a node that was not saved.
    SavedItem* FindSaved(NodeId node);
    std::array<CInstTree*, 2> Trees() { return {&upper_, &lower_}; }
    ChildSorting Sorting() const;
    std::vector<kit::TreeItems::Insertion> PlaceChildren(NodeId parent,
                                                         std::span<ChildDescriptor> children) const;
    // Keeps what the node does not tell of the descriptor.
    void TakeDescription(ChildDescriptor& child);
    void RedrawTrees();
    std::vector<NodeId> TakeSelectable(CInstTree& tree);

    BrowserModel& model_;
    ITreeHost& host_;
    // Beside the nodes: the value texts of attribute nodes, the items whose expansion found no children, and
    // the items that were expanded or shown when the trees were last saved.
    std::unordered_map<NodeId, std::wstring> valueTexts_;
    std::unordered_set<NodeId> childless_;
    // A tree may hold a great many items, and a heap block for each would cost more than the walk that
    // saves them: they are kept in the order of their nodes instead.
    std::vector<SavedItem> snapshots_;
    CInstTree upper_{*this, Component::UpperTree};
    CInstTree lower_{*this, Component::LowerTree};
    std::wstring caption_;
};

}  // namespace gorq
