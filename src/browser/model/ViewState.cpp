#include "browser/model/ViewState.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <vector>

#include "browser/model/BrowserModel.h"
#include "browser/model/ITreeViews.h"
#include "browser/model/ViewStateText.h"
#include "kit/ui/UpdateScope.h"
#include "kit/ui/WaitCursor.h"

namespace gorq {

ViewState::ViewState(BrowserModel& model, ITreeViews& trees)
    : model_(model),
      trees_(trees),
      keys_(model.GetDataBase()),
      root_(model.IsConnected() ? model.GetRoot()->id : NodeId::None) {}

std::wstring ViewState::SaveTreeState() const {
    std::wstring text;
    if (!model_.IsConnected()) return text;
    for (const Component tree : kTrees) WriteExpanded(tree, text.append(TagOf(tree)));
    return text;
}

Result ViewState::RestoreTreeState(std::wstring_view text) {
    if (!model_.IsConnected()) return Result::NotConnected;
    const kit::WaitCursor wait;
    const kit::UpdateScope update(trees_);
    for (const Component tree : kTrees) ParseExpandedChildren(text, tree);
    return Result::Ok;
}

std::wstring ViewState::SaveSelectionPaths() const {
    std::wstring text;
    if (!model_.IsConnected()) return text;
    for (const Component tree : kTrees) WritePath(tree, text.append(TagOf(tree)));
    return text;
}

Result ViewState::RestoreSelectionPaths(std::wstring_view text) {
    if (!model_.IsConnected()) return Result::NotConnected;
    Result result = Result::Ok;
    for (const Component tree : kTrees) {
        const NodeId node = ResolveSelectionPath(text, tree);
        if (node != NodeId::None) result = trees_.SelectNode(node, tree);
    }
    return result;
}

void ViewState::WriteExpanded(Component tree, std::wstring& text) const {
    if (!trees_.IsNodeExpanded(root_, tree)) {
        text.append(kOpenMark).append(kCloseMark);
        return;
    }
    // A hidden group's children show under its parent's item, which is expanded.
    const auto isExpanded = [&](const BrowserNode* node) {
        return !node->children.empty() && (node->hidden || trees_.IsNodeExpanded(node->id, tree));
    };
    std::vector<const BrowserNode*> pending{model_.GetRoot()};  // Null stands for the end of a group.
    while (!pending.empty()) {
        const BrowserNode* node = pending.back();
        pending.pop_back();
        if (!node) {
            text.append(kCloseMark);
            continue;
        }
        AppendKey(text.append(kOpenMark), keys_.MakeNodeKey(*node));
        pending.push_back(nullptr);
        std::copy_if(node->children.rbegin(), node->children.rend(), std::back_inserter(pending), isExpanded);
    }
}

void ViewState::WritePath(Component tree, std::wstring& text) const {
    std::deque<const BrowserNode*> path;
    for (const BrowserNode* node = model_.FindNode(trees_.GetSelectedNodeData(tree)); node;
         node = node->parent) {
        path.push_front(node);
    }
    text.append(kOpenMark);
    for (const BrowserNode* node : path) {
        AppendKey(text, keys_.MakeNodeKey(*node));
        text.append(kOpenMark);
    }
    for (std::size_t open = 0; open <= path.size(); ++open) text.append(kCloseMark);
}

void ViewState::ParseExpandedChildren(std::wstring_view text, Component tree) {
    std::vector<NodeId> path;  // The nodes of the groups that are open and have matched.
    for (const KeyGroup& group : ReadKeyGroups(text, tree)) {
        if (group.depth > path.size()) continue;
        path.resize(group.depth);
        const NodeId node = FindChild(path.empty() ? NodeId::None : path.back(), group.key);
        if (node == NodeId::None) continue;
        ExpandNodeChildren(node, tree);
        path.push_back(node);
    }
}

NodeId ViewState::ResolveSelectionPath(std::wstring_view text, Component tree) {
    const kit::UpdateScope update(trees_);
    NodeId current = NodeId::None;
    for (const KeyGroup& group : ReadKeyGroups(text, tree)) {
        if (group.key.empty()) break;
        if (const BrowserNode* node = model_.FindNode(current); node && node->children.empty())
            ExpandNodeChildren(current, tree);
        if (const NodeId child = FindChild(current, group.key); child != NodeId::None) current = child;
    }
    return current;
}

// The root is the one child of no node.
NodeId ViewState::FindChild(NodeId parent, std::wstring_view key) {
    if (parent == NodeId::None) return key == kRootKey ? root_ : NodeId::None;
    const BrowserNode* node = model_.FindNode(parent);
    return node ? keys_.FindChild(*node, key) : NodeId::None;
}

void ViewState::ExpandNodeChildren(NodeId node, Component tree) {
    if (model_.LoadChildren(node) == Result::Ok) trees_.ExpandNode(node, tree);
}

}  // namespace gorq
