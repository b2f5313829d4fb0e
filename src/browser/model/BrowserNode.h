#pragma once

#include <string>
#include <vector>

#include "browser/model/NodeId.h"
#include "data/access/ValueType.h"

namespace Quellbase {
class ToEntityDa;
class ToInstDa;
}  // namespace Quellbase

namespace gorq {

struct BrowserObject;

// The numbers are the indexes of the state images.
enum class MarkState : int {
    None = 0,  // No mark box: the node is not markable.
    Unmarked = 1,
    Marked = 2,
    Partly = 3,
};

// One item of the trees, or an instance that only the lists show. The model owns all nodes and is the only
// one to change them. Nodes that show the same object are twins and agree in mark and selection.
struct BrowserNode {
    // The index of a node that was inserted outside the load of a block.
    static constexpr int kNoIndex = -1;

    NodeId id = NodeId::None;
    NodeKind kind = NodeKind::None;
    // Counts from 1: the place in the parent's instances, browse children or attributes. For a more node,
    // where the next block starts.
    int index = kNoIndex;
    // The configuration element that describes the node; null below a node that shows all attributes.
    Quellbase::ToInstDa* element = nullptr;
    // The instance shown, or the one that owns the attribute shown.
    Quellbase::ToInstDa* instance = nullptr;
    // The entity of an entity group.
    Quellbase::ToEntityDa* entity = nullptr;
    std::wstring name;
    std::wstring typeText;

    // Has no item in the trees: a meta node while meta information is off, whose children then show under
    // its parent's item, or an instance node without a parent.
    bool hidden = true;
    // Has had an item in the trees, unlike a node that was made for a search hit.
    bool wasShown = false;
    bool markable = false;
    bool selectable = false;
    bool selected = false;
    // Has a row in the attribute list. Of twins at most one has.
    bool listed = false;
    // Has a row in the search results.
    bool searchHit = false;
    // Its item can be expanded. This and the item's image were described when the item was made.
    bool hasChildren = false;
    MarkState markState = MarkState::None;
    int icon = 0;

    // What the node shares with its twins; null unless it is an instance node or a group.
    BrowserObject* object = nullptr;
    BrowserNode* parent = nullptr;
    std::vector<BrowserNode*> children;

    bool IsInstance() const { return kind == NodeKind::Instance; }
    bool IsMore() const { return kind == NodeKind::More; }
    bool IsGroup() const { return kind == NodeKind::Entity || kind == NodeKind::Reference; }
    // A group or an attribute node.
    bool IsMeta() const { return !IsInstance() && !IsMore() && kind != NodeKind::Root; }
    // An instance node outside the trees.
    bool IsLoose() const { return IsInstance() && hidden; }
    bool IsMarked() const { return markState == MarkState::Marked; }
};

}  // namespace gorq
