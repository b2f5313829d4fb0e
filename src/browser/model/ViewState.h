#pragma once

#include <span>
#include <string>
#include <string_view>

#include "browser/model/Component.h"
#include "browser/model/NodeKeys.h"
#include "data/Result.h"

namespace gorq {

class BrowserModel;
class ITreeViews;

// Writes the open branches and the current items of both trees as texts, and brings them back, also in a
// later run. Keys that match nothing are passed over. An object is made for one operation. While the browser
// is not connected, the texts are empty and nothing is restored.
class ViewState {
public:
    ViewState(BrowserModel& model, ITreeViews& trees);

    // The expansion state.
    std::wstring SaveTreeState() const;
    Result RestoreTreeState(std::wstring_view text);
    // The selection state: the path of each tree's current item.
    std::wstring SaveSelectionPaths() const;
    Result RestoreSelectionPaths(std::wstring_view text);

private:
    void WriteExpanded(Component tree, std::wstring& text) const;
    void WritePath(Component tree, std::wstring& text) const;
    void ParseExpandedChildren(std::wstring_view text, Component tree);
    NodeId ResolveSelectionPath(std::wstring_view text, Component tree);
    NodeId FindChild(NodeId parent, std::wstring_view key);
    void ExpandNodeChildren(NodeId node, Component tree);
    void ExpandNodeChildren(std::span<const NodeId> nodes, Component tree);

    BrowserModel& model_;
    ITreeViews& trees_;
    NodeKeys keys_;
    // Of the store that the text is meant for. The owner may open another while a block is reported.
    NodeId root_;
};

}  // namespace gorq
