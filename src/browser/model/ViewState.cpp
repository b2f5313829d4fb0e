/*
 * Turns the trees' expansion and current items into text and back. Saving walks the nodes and
 * writes their keys between marks; restoring reads the groups of one tree and matches each key
 * among the children of a node matched before. Since children may not be loaded yet, matching
 * alternates with ExpandNodeChildren, which loads and then expands. Nodes are carried as ids and
 * looked up again after each load, because loading may call the owner.
 */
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
        // The caller gets the result of the last tree whose path led to a node, or Ok if none did.
        if (node != NodeId::None) result = trees_.SelectNode(node, tree);
    }
    return result;
}

void ViewState::WriteExpanded(Component tree, std::wstring& text) const {
    // A closed root gives an empty group, so the tag is still followed by balanced marks.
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
        // Pushed before the children, the null is popped after all of them and closes the group.
        // The children go on in reverse so that the first is popped first: a root R with open
        // children A and B gives #(R#(A#)#(B#)#).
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
    // One close mark more than there are nodes, for the empty innermost group: the path R, A
    // becomes #(R#(A#(#)#)#), and without a current item it is #(#).
    for (std::size_t open = 0; open <= path.size(); ++open) text.append(kCloseMark);
}

// One depth at a time, so that the branches of a depth are loaded in one change and painted once.
void ViewState::ParseExpandedChildren(std::wstring_view text, Component tree) {
    // Has to stay alive throughout, as keys that had an escape point into it.
    const KeyGroups read = ReadKeyGroups(text, tree);
    const std::vector<KeyGroup>& groups = read.groups;
    constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);
    // The group that each group opens within, and the groups of each depth in the order of the text.
    std::vector<std::size_t> enclosing(groups.size(), kNoGroup);
    std::vector<std::vector<std::size_t>> depths;
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const std::size_t depth = groups[index].depth;
        if (depth > open.size()) continue;
        // Cuts off the branches that ended before this group, which leaves its parent at the back.
        // For depths 0, 1, 2, 1 the last group finds index 0 there, not 1 or 2.
        open.resize(depth);
        if (depth > 0) enclosing[index] = open.back();
        open.push_back(index);
        if (depths.size() <= depth) depths.resize(depth + 1);
        depths[depth].push_back(index);
    }

    // A group counts only within one that matched.
    std::vector<NodeId> matched(groups.size(), NodeId::None);
    for (const std::vector<std::size_t>& depth : depths) {
        std::vector<NodeId> nodes;
        for (const std::size_t index : depth) {
            const std::size_t parent = enclosing[index];
            // The parent is one depth up, so its match is already decided; skipping here passes
            // over everything below an unmatched key.
            if (parent != kNoGroup && matched[parent] == NodeId::None) continue;
            matched[index] =
                FindChild(parent == kNoGroup ? NodeId::None : matched[parent], groups[index].key);
            if (matched[index] != NodeId::None) nodes.push_back(matched[index]);
        }
        // Also loads the children among which the next depth is searched, so it has to come before
        // that depth.
        ExpandNodeChildren(nodes, tree);
    }
}

NodeId ViewState::ResolveSelectionPath(std::wstring_view text, Component tree) {
    const kit::UpdateScope update(trees_);
    NodeId current = NodeId::None;
    const KeyGroups read = ReadKeyGroups(text, tree);
    for (const KeyGroup& group : read.groups) {
        // The empty key is the innermost group that WritePath adds, and ends the path.
        if (group.key.empty()) break;
        if (const BrowserNode* node = model_.FindNode(current); node && node->children.empty())
            ExpandNodeChildren(current, tree);
        // A key without a match leaves current as it is, and the next key is tried under the same
        // node. If A is gone from the path R, A, B, then B is looked for under R, and R is the
        // answer if it is not there either.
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
    ExpandNodeChildren({&node, 1}, tree);
}

void ViewState::ExpandNodeChildren(std::span<const NodeId> nodes, Component tree) {
    const std::vector<Result> results = model_.LoadChildren(nodes);
    // Loading may have called the owner, who may have opened or refreshed a store meanwhile.
    keys_.ForgetEntities();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        // The results are in the order of the nodes. A node whose loading failed stays as it was,
        // and the others still open.
        if (results[index] == Result::Ok) trees_.ExpandNode(nodes[index], tree);
    }
}

}  // namespace gorq
