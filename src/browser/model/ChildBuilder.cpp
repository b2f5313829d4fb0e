/*
 * Turns the sources that ChildSources lists into nodes below a parent, and keeps nodes that are
 * there already where it can. A rebuild detaches the old children into a NodePool; the append
 * functions take a match out of the pool before they create a node, so what is left in the end was
 * not read again and goes to the remover. Children are attached before they are shown, and new
 * ones then inherit a mark. The class has no state beyond references to its collaborators: how far
 * reading has come is held by the index of the more node.
 */
#include "browser/model/ChildBuilder.h"

#include "browser/model/Marking.h"
#include "browser/model/NodePool.h"
#include "browser/model/NodeRemover.h"
#include "browser/model/NodeStore.h"
#include "browser/model/ResourceIds.h"
#include "browser/model/ViewUpdates.h"
#include "data/access/CDataBaseIF.h"
#include "data/access/ResourceIds.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

using hv::vek::String;

// Sources that have no group share one parent, so the element has to match as well as the
// predicate. Null if no child fits.
template <class Predicate>
BrowserNode* FindChild(const BrowserNode& parent, const Quellbase::ToInstDa* element, Predicate matches) {
    for (BrowserNode* child : parent.children) {
        if (child->element == element && matches(*child)) return child;
    }
    return nullptr;
}

// Moves the children from `first` on, which were appended last, in front of `next`.
void MoveBefore(BrowserNode& parent, std::size_t first, const BrowserNode& next) {
    // The search ends at the appended children. For children a, m, b, c with `first` 2 and `next`
    // m, the rotation yields a, b, c, m. With nothing appended, or `next` not ahead of them, the
    // order stays.
    auto& children = parent.children;
    const auto appended = children.begin() + static_cast<std::ptrdiff_t>(first);
    std::rotate(std::find(children.begin(), appended, &next), appended, children.end());
}

// A search hit without an element has no mark box, so it cannot stand for an item that has one.
BrowserNode* FindLooseNode(const BrowserObject* object, const BrowserNode& draft) {
    if (!object) return nullptr;
    // The element must agree too, since label and permissions depend on it.
    for (BrowserNode* node : object->looseNodes) {
        if (node->element == draft.element && node->markable == draft.markable) return node;
    }
    return nullptr;
}

}  // namespace

void ChildBuilder::BuildRoot() {
    BrowserNode root;
    root.kind = NodeKind::Root;
    root.index = 1;
    root.name = config_.GetRootName().View();
    root.typeText = kit::LoadText(IDS_DATA_SOURCE);
    views_.ShowItem(nodes_.Create(std::move(root)));
}

void ChildBuilder::BuildChildren(BrowserNode& parent) {
    const ChildSourceList sources = sources_.Of(parent);
    NodePool old(nodes_.DetachChildren(parent));
    for (const ChildSource& source : *sources) {
        if (source.meta) {
            BrowserNode& meta = AppendMetaNode(parent, source, old);
            // One level deep at most: a group has no meta nodes as children.
            if (sources_.IsReadWithParent(source)) BuildChildren(meta);
        } else if (source.HasInstances()) {
            AppendBlock(parent, source, 1, old);
        }
    }
    // Only now can a node count as gone, since until here each source of the loop could still
    // claim it. If the parent's instance no longer exists there are no sources, and all its
    // children land here.
    const std::vector<BrowserNode*> gone = old.TakeRest();
    if (gone.empty()) return;
    remover_.DropBranches(gone);
    marking_.ForgetPartlyMarked(parent);
}

void ChildBuilder::LoadMore(BrowserNode& more) {
    BrowserNode& parent = *more.parent;
    const auto isSibling = [&](const BrowserNode& child) {
        return child.IsInstance() && child.element == more.element;
    };
    if (more.index == BrowserNode::kNoIndex) {
        // Reading starts over, so every sibling may come again.
        for (BrowserNode* child : parent.children) {
            if (isSibling(*child)) child->index = BrowserNode::kNoIndex;
        }
    }
    // Inserted siblings go into the pool, so that AppendBlock reuses their nodes if the block
    // delivers the same instances, rather than adding a second child.
    NodePool inserted(nodes_.DetachChildren(parent, [&](const BrowserNode& child) {
        return isSibling(child) && child.index == BrowserNode::kNoIndex;
    }));

    // Counted after the detaching, which shortens the list. Take children a1, a2, x, m, where x
    // was inserted and m is `more`, and a full block a3, a4 that ends in a new more node n.
    // Appending gives a1, a2, m, a3, a4, n, x; the first move puts x ahead of n, the second puts
    // all of them ahead of m, and dropping m leaves a1, a2, a3, a4, x, n.
    const std::size_t first = parent.children.size();
    AppendBlock(parent, sources_.OfMoreNode(more), std::max(more.index, 1), inserted);
    // The size check matters when the block is empty: the last child may then be `more` itself,
    // which must not be taken for its successor.
    const BrowserNode* nextMore =
        parent.children.size() > first && parent.children.back()->IsMore() ? parent.children.back() : nullptr;
    const std::size_t firstUnmerged = parent.children.size();
    for (BrowserNode* node : inserted.TakeRest()) nodes_.Attach(parent, *node);
    if (nextMore) MoveBefore(parent, firstUnmerged, *nextMore);
    MoveBefore(parent, first, more);

    remover_.DropBranches(
        nodes_.DetachChildren(parent, [&](const BrowserNode& child) { return &child == &more; }));
}

BrowserNode& ChildBuilder::InsertInstance(BrowserNode& parent, const ChildSource& source,
                                          Quellbase::ToInstDa* instance) {
    if (parent.children.empty()) AppendPlaceholders(parent);
    NodePool none;
    BrowserNode* holder = &parent;
    if (source.meta) {
        holder = FindChild(parent, source.element, [](const BrowserNode& child) { return child.IsGroup(); });
        if (!holder) holder = &AppendMetaNode(parent, source, none);
    }
    BrowserNode* present = FindChild(*holder, source.element, [&](const BrowserNode& child) {
        return child.IsInstance() && child.instance == instance;
    });
    if (present) return *present;

    BrowserNode draft = DraftInstanceNode(source.element, dataBase_.GetEntityNameOfInstance(instance));
    draft.instance = instance;
    draft.name = sources_.LabelOf(source.element, instance);
    const BrowserNode* more =
        FindChild(*holder, source.element, [](const BrowserNode& child) { return child.IsMore(); });
    BrowserNode& node = AppendInstanceNode(*holder, std::move(draft), none);
    if (more) {
        MoveBefore(*holder, holder->children.size() - 1, *more);
    } else {
        // The siblings have not necessarily been read, and without an index LoadMore reads them
        // from the start.
        AppendMoreNode(*holder, source, BrowserNode::kNoIndex, node.typeText, none);
    }
    return node;
}

void ChildBuilder::AddSearchHits(const std::wstring& entityName, std::span<const InstanceEntry> hits) {
    if (hits.empty()) return;
    Quellbase::ToInstDa* element = config_.GetSelectElement();
    BrowserNode pattern = DraftInstanceNode(element, String(entityName));
    pattern.typeText = hits.front().entityName.View();
    pattern.markable = pattern.markable && element;
    pattern.selectable = true;

    std::vector<std::wstring> labels = sources_.LabelsOf(element, hits);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (const BrowserObject* object = nodes_.FindObject(hits[i].instance)) {
            views_.AddSearchHit(object->Oldest());
            continue;
        }
        // The node is created but not attached, so it has no parent unless AppendInstanceNode
        // later picks it up as a loose node.
        BrowserNode draft = pattern;
        draft.instance = hits[i].instance;
        draft.name = std::move(labels[i]);
        views_.AddSearchHit(nodes_.Create(std::move(draft)));
    }
}

// Nodes in the trees get new names when their parents are rebuilt; loose ones have no parent that
// would bring this about.
void ChildBuilder::RenameLooseNodes() {
    if (!nodes_.HasLooseNodes()) return;
    for (BrowserNode* node : nodes_.AllNodes()) {
        if (node->IsLoose()) Rename(*node, sources_.LabelOf(node->element, node->instance));
    }
}

BrowserNode& ChildBuilder::AppendMetaNode(BrowserNode& parent, const ChildSource& source, NodePool& old) {
    // A kept group has its row and mark already, so it is only attached again, in the order of the
    // sources.
    if (BrowserNode* kept = old.TakeMetaNode(source)) {
        nodes_.Attach(parent, *kept);
        return *kept;
    }
    BrowserNode& node = nodes_.Create(sources_.DraftMetaNode(parent, source));
    nodes_.Attach(parent, node);
    // Without meta info the group exists in the model alone, as the holder of its instances.
    if (config_.IsMetaInfoShown()) views_.ShowItem(node);
    marking_.Inherit(node);
    return node;
}

void ChildBuilder::AppendBlock(BrowserNode& parent, const ChildSource& source, int start, NodePool& old) {
    const InstanceBlock block = sources_.ReadBlock(parent, source, start);
    std::vector<std::wstring> labels = sources_.LabelsOf(source.element, block.entries);

    // Instances of one entity come in runs, for which the configuration is asked once.
    BrowserNode pattern;
    for (std::size_t i = 0; i < block.entries.size(); ++i) {
        const InstanceEntry& entry = block.entries[i];
        if (i == 0 || entry.entityName.View() != pattern.typeText)
            pattern = DraftInstanceNode(source.element, entry.entityName);
        BrowserNode draft = pattern;
        // With a start of 101 the entries get 101, 102 and so on. After 100 read, the more node
        // gets 201, even if only 97 entries passed the filter.
        draft.index = start + static_cast<int>(i);
        draft.instance = entry.instance;
        draft.name = std::move(labels[i]);
        AppendInstanceNode(parent, std::move(draft), old);
    }
    // A filter may have dropped some instances of a full block, so what was read counts.
    if (block.read == sources_.BlockSize()) {
        AppendMoreNode(parent, source, start + block.read,
                       source.kind == NodeKind::Reference ? pattern.typeText : L"", old);
    }
}

void ChildBuilder::AppendMoreNode(BrowserNode& parent, const ChildSource& source, int index,
                                  std::wstring typeText, NodePool& old) {
    // The element alone identifies the old more node below a parent. Index and type text are set
    // in either case, since they change from block to block.
    BrowserNode* node = old.TakeMoreNode(source.element);
    if (!node) {
        BrowserNode draft;
        draft.kind = NodeKind::More;
        draft.element = source.element;
        draft.name = kit::LoadText(IDS_CONTINUE);
        node = &nodes_.Create(std::move(draft));
    }
    node->index = index;
    node->typeText = std::move(typeText);
    nodes_.Attach(parent, *node);
    views_.ShowItem(*node);
}

BrowserNode& ChildBuilder::AppendInstanceNode(BrowserNode& parent, BrowserNode draft, NodePool& old) {
    BrowserNode* node = old.TakeInstanceNode(draft.element, draft.instance);
    // Settled before the search among loose nodes: a loose node is reused but new below this
    // parent, so it inherits a mark like a created one, while a node from the pool keeps its own.
    const bool isNewChild = !node;
    // A loose node returns to the trees, so that its rows stay as they are.
    if (!node) node = FindLooseNode(nodes_.FindObject(draft.instance), draft);
    if (node) {
        node->index = draft.index;
        Rename(*node, std::move(draft.name));
    } else {
        node = &nodes_.Create(std::move(draft));
        // A twin that is selectable too may give a marked instance its row.
        if (node->IsMarked() && node->selectable) views_.Relist(*node->object);
    }
    nodes_.Attach(parent, *node);
    views_.ShowItem(*node);
    if (isNewChild) marking_.Inherit(*node);
    return *node;
}

// Gives a parent its groups without reading a block, since a parent that has children is never asked for
// them again. A more node stands in for each block that would have been read.
void ChildBuilder::AppendPlaceholders(BrowserNode& parent) {
    NodePool none;
    const ChildSourceList sources = sources_.Of(parent);
    for (const ChildSource& source : *sources) {
        BrowserNode& holder = source.meta ? AppendMetaNode(parent, source, none) : parent;
        if (!sources_.IsReadWithParent(source)) continue;
        // Only existence is asked here, so that no more node is made that would lead to an empty
        // block.
        const bool hasInstances = source.entity ? dataBase_.HasInstances(source.entity)
                                                : dataBase_.HasValues(parent.instance, source.name);
        if (hasInstances) AppendMoreNode(holder, source, BrowserNode::kNoIndex, {}, none);
    }
}

void ChildBuilder::Rename(BrowserNode& node, std::wstring name) {
    if (node.name == name) return;
    node.name = std::move(name);
    if (!node.hidden) views_.Trees().SetNodeLabel(node.id, node.name);
}

// Fills in what instances of one element and entity have in common; index, instance and name are
// left to the caller.
BrowserNode ChildBuilder::DraftInstanceNode(Quellbase::ToInstDa* element, const String& entityName) const {
    BrowserNode draft;
    draft.kind = NodeKind::Instance;
    draft.element = element;
    draft.typeText = entityName.View();
    const ChildSources::Permissions permissions = sources_.PermissionsOf(element, entityName);
    draft.markable = permissions.markable;
    draft.selectable = permissions.selectable;
    return draft;
}

}  // namespace gorq
