#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "browser/model/BrowserNode.h"
#include "browser/model/OwnerGate.h"
#include "data/Result.h"
#include "data/access/QueryResults.h"

namespace gorq {

class CDataBaseIF;
class IListViews;
class ITNBConfig;
class ITreeViews;
class ModelCore;

// What a refresh does with marked and selected instances that leave the trees but not the store.
enum class KeepNodes { No, Yes };

// All that the browser shows, without any window: the nodes, their marks and the selection. The browser
// window owns it; the panes call it, and it drives them through ITreeViews and IListViews.
//
// An operation first completes its change, then brings the views up to date, and only then tells the owner,
// who may call back. So a node pointer is good until the next operation; keep the id instead. The id of a
// node that is gone is harmless everywhere.
class BrowserModel {
public:
    BrowserModel(CDataBaseIF& dataBase, ITNBConfig& config);
    ~BrowserModel();
    BrowserModel(const BrowserModel&) = delete;
    BrowserModel& operator=(const BrowserModel&) = delete;

    // Comes before anything that makes a node. The views must outlive the last operation.
    void SetViews(ITreeViews& trees, IListViews& lists);

    CDataBaseIF& GetDataBase() const;
    ITNBConfig& GetConfig() const;
    OwnerGate& Owner();

    // Nodes

    // Starts afresh with a root in both trees. From then on the browser counts as connected.
    void BuildRoot();
    // Empties the model and the views, and tells the owner nothing.
    void ClearModel();
    bool IsConnected() const { return GetRoot() != nullptr; }
    const BrowserNode* GetRoot() const;
    // Null for a node that is gone.
    const BrowserNode* FindNode(NodeId node) const;
    bool ContainsNode(NodeId node) const { return FindNode(node) != nullptr; }
    std::size_t CountNodes() const;

    // For an item without child items that is about to expand: builds the node's children and inserts them
    // into both trees. Ok when the item has child items now.
    Result LoadChildren(NodeId node);
    // The same for many items in one change, which is painted once: a result for each node.
    std::vector<Result> LoadChildren(std::span<const NodeId> nodes);
    // Replaces a more node by the next block. Does nothing for a node of another kind.
    void LoadMore(NodeId more);
    // Refreshes the store and reads a branch again, or everything for no node. The owner hears of the focus
    // and then, if the refresh has taken instances out of the selection, of that.
    Result RefreshNode(NodeId node, KeepNodes keep = KeepNodes::Yes);
    void ToggleMetaInfo();
    void SetRootName(const std::wstring& name);
    // Shows and selects an instance node in a tree, building the ancestors that are missing; the owner hears
    // of focus and selection as after a click. False when it has no place there, which the caller tells the
    // user.
    bool ShowNode(NodeId node, Component tree);

    // Marks

    // Gives the objects of the nodes the state, Marked or Unmarked; children follow, parents are recomputed.
    void SetMarkState(std::span<const NodeId> nodes, MarkState state);
    void SetMarkState(NodeId node, MarkState state) { SetMarkState({&node, 1}, state); }
    Result UnmarkNode(NodeId node);
    // One node for each marked instance, in the order of marking. None for an index out of range.
    int GetMarkedCount() const;
    NodeId GetMarkedNode(int index) const;
    Result SetMarkType(const std::wstring& entityName);
    // Whether the attribute list shows the marked instances besides the selected ones.
    bool IsListMarked() const;
    void SetListMarked(bool listMarked);

    // Marks and selection

    // Whether the user can select, and mark, several instances at once. Switched off, it leaves the instance
    // selected last and takes the mark boxes off the groups; marks that are set stay.
    void SetMultipleSelection(bool multiple);

    // Selection

    // Makes the objects of the nodes the selection and highlights all their nodes in both trees. When the
    // user has just toggled an item off, its twins are still highlighted: name its node as `dropped`, and its
    // object is left out. One at a time, the last of them becomes the whole selection.
    void SetSelection(std::span<const NodeId> nodes, NodeId dropped = NodeId::None);
    // Tells the owner nothing.
    Result DeselectNode(NodeId node);
    // One node for each selected instance, in the order of selecting. None for an index out of range.
    int GetSelectedCount() const;
    NodeId GetSelectedNode(int index) const;
    Result SetSelectType(const std::wstring& entityName);

    // Focus

    // The focused item of a pane has changed: makes the node the focused one, binds the property list to it
    // (for a tree, unless the right or the middle button alone moved the focus), then sends the owner its
    // NotifyFocus. The selection stays as it is; the name is that of the browser window's gate.
    void NotifySelection(NodeId node, DWORD keyState, Component component);
    NodeId GetFocusedNode() const;

    // Search results

    // Appends the hits within one entity to the search results, making nodes for instances that have none.
    void AddSearchHits(const std::wstring& entityName, std::span<const InstanceEntry> hits);
    void ClearSearchHits();

private:
    std::unique_ptr<ModelCore> core_;
    NodeId focusedNode_ = NodeId::None;
};

}  // namespace gorq
