/*
 * Carries out the operations of the browser by turning node ids into nodes and passing the work to
 * the parts of ModelCore, which hold the nodes, marks, selection and views. Changes run inside
 * Change, or inside ChangeAndNotify where the owner is to hear of the outcome: its first callback
 * records what changed and its second reports that. A load reports to the owner before it builds,
 * and the owner may alter the model then, so nodes are looked up by id again afterwards. A root in
 * the store is what counts as connected.
 */
#include "browser/model/BrowserModel.h"

#include <algorithm>
#include <unordered_set>

#include "browser/model/ModelCore.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"

namespace gorq {
namespace {

using hv::vek::String;

// A hidden child has no item of its own, but its children show under this node's item, so it
// counts once it has some.
bool HasChildItems(const BrowserNode& node) {
    return std::any_of(node.children.begin(), node.children.end(),
                       [](const BrowserNode* child) { return !child->hidden || !child->children.empty(); });
}

Result CodeForNoChildren(const BrowserNode& node) {
    if (node.kind == NodeKind::Root) return Result::NoRoot;
    return node.IsGroup() ? Result::NoInstances : Result::NoChildren;
}

// The right and the middle button move the focus for a menu only.
bool PropertiesFollow(DWORD keyState, Component component) {
    // In a tree, MK_LBUTTON with MK_RBUTTON gives true, MK_RBUTTON alone gives false, and no
    // button at all, as with the keyboard, gives true. For a component that is not a tree the
    // answer is false whatever the keys.
    return IsTree(component) && ((keyState & MK_LBUTTON) != 0 || (keyState & (MK_RBUTTON | MK_MBUTTON)) == 0);
}

void NotifyMarkChanges(const OwnerGate& owner, const MarkChanges& changes) {
    for (const NodeId id : changes.marked) owner.NotifyMarked(id);
    for (const NodeId id : changes.unmarked) owner.NotifyUnmarked(id);
}

// The owner hears of the last instance that joined the selection, or else of the last that left it.
void NotifySelectionChange(const OwnerGate& owner, const SelectionChange& change) {
    if (change.added != NodeId::None) {
        owner.NotifySelected(change.added);
    } else if (change.removed != NodeId::None) {
        owner.NotifyDeselected(change.removed);
    }
}

}  // namespace

BrowserModel::BrowserModel(CDataBaseIF& dataBase, ITNBConfig& config)
    : core_(std::make_unique<ModelCore>(dataBase, config)) {}

BrowserModel::~BrowserModel() = default;

void BrowserModel::SetViews(ITreeViews& trees, IListViews& lists) {
    core_->views.SetViews(trees, lists);
}

CDataBaseIF& BrowserModel::GetDataBase() const {
    return core_->dataBase;
}

ITNBConfig& BrowserModel::GetConfig() const {
    return core_->config;
}

OwnerGate& BrowserModel::Owner() {
    return core_->owner;
}

// Nodes

void BrowserModel::BuildRoot() {
    // Clearing first makes a repeated call start over instead of adding a second root.
    ClearModel();
    core_->Change([&] { core_->builder.BuildRoot(); });
}

void BrowserModel::ClearModel() {
    const ViewUpdates::Batch batch(core_->views);
    core_->views.Clear();
    core_->marking.Clear();
    core_->selection.Clear();
    // The nodes go last, after the views, marks and selection that refer to them have been
    // emptied.
    core_->nodes.Clear();
}

const BrowserNode* BrowserModel::GetRoot() const {
    return core_->nodes.Root();
}

const BrowserNode* BrowserModel::FindNode(NodeId node) const {
    return core_->nodes.Find(node);
}

std::size_t BrowserModel::CountNodes() const {
    return core_->nodes.Size();
}

Result BrowserModel::LoadChildren(NodeId node) {
    // The list version gives one result for each id, even for an unknown one, so front() has
    // something to return.
    return LoadChildren({&node, 1}).front();
}

// Results keep the order of the ids. For a loaded A, an empty B and a vanished C, the first pass
// gives Ok, the code for no children and NodeNotInBrowser, and only B goes on to be built. If B
// then gets children, the last pass turns its result into Ok.
std::vector<Result> BrowserModel::LoadChildren(std::span<const NodeId> nodes) {
    const auto resultOf = [](const BrowserNode* parent) {
        if (!parent || parent->IsLoose()) return Result::NodeNotInBrowser;
        return HasChildItems(*parent) ? Result::Ok : CodeForNoChildren(*parent);
    };
    std::vector<Result> results;
    results.reserve(nodes.size());
    std::vector<NodeId> unloaded;
    for (const NodeId id : nodes) {
        const BrowserNode* parent = FindNode(id);
        if (parent && !HasChildItems(*parent)) unloaded.push_back(id);
        results.push_back(resultOf(parent));
    }
    // Nodes that have their children are the most common, and then neither owner nor store is asked.
    if (unloaded.empty()) return results;
    core_->ReportBlocks(unloaded);

    // The owner may have removed nodes or filled them during the report. What is left is what
    // still needs building.
    std::erase_if(unloaded, [&](NodeId id) {
        const BrowserNode* parent = FindNode(id);
        return !parent || parent->IsLoose() || HasChildItems(*parent);
    });
    if (!unloaded.empty()) {
        core_->Change([&] {
            const ChildSources::Memo memo(core_->sources);
            for (const NodeId id : unloaded) {
                // Building one node's children may have built another's.
                if (BrowserNode* parent = core_->nodes.Find(id); parent && !HasChildItems(*parent))
                    core_->builder.BuildChildren(*parent);
            }
        });
    }

    // Worked out again for all ids, not just the built ones, since the owner's calls or the
    // building may have changed any of them.
    std::transform(nodes.begin(), nodes.end(), results.begin(),
                   [&](NodeId id) { return resultOf(FindNode(id)); });
    return results;
}

void BrowserModel::LoadMore(NodeId more) {
    const BrowserNode* node = FindNode(more);
    if (!node || !node->IsMore()) return;
    // An index of kNoIndex, which is -1, is raised to 1 so that the reported block starts at the
    // first entry; an index of 101 stays as it is.
    core_->ReportBlock(*node->parent, core_->sources.OfMoreNode(*node), std::max(node->index, 1));
    // Looked up again because the owner may have removed the more node during the report.
    if (BrowserNode* still = core_->nodes.Find(more)) core_->Change([&] { core_->builder.LoadMore(*still); });
}

Result BrowserModel::RefreshNode(NodeId node, KeepNodes keep) {
    // None stands for the whole tree and passes this check, so without a root it yields NoRoot,
    // while an unknown id yields NodeNotInBrowser.
    if (node != NodeId::None && !ContainsNode(node)) return Result::NodeNotInBrowser;
    if (!IsConnected()) return Result::NoRoot;
    const SelectionChange change = core_->refresh.Run(node == NodeId::None ? GetRoot()->id : node, keep);
    NotifySelectionChange(Owner(), change);
    return Result::Ok;
}

void BrowserModel::ToggleMetaInfo() {
    if (IsConnected()) {
        // Receives the opposite of the present setting. Without a root there are no nodes to show
        // or hide, and the setting alone is switched.
        core_->metaNodes.ShowMetaNodes(!GetConfig().IsMetaInfoShown());
    } else {
        GetConfig().SetMetaInfoShown(!GetConfig().IsMetaInfoShown());
    }
}

void BrowserModel::SetRootName(const std::wstring& name) {
    GetConfig().SetRootName(String(name));
    BrowserNode* root = core_->nodes.Root();
    if (!root) return;
    // Read back from the configuration, so that node and label show the name as it is held there.
    root->name = GetConfig().GetRootName().View();
    core_->views.Trees().SetNodeLabel(root->id, root->name);
}

bool BrowserModel::ShowNode(NodeId node, Component tree) {
    const BrowserNode* given = FindNode(node);
    // Gone nodes and nodes of other kinds give true because false is kept for an instance without
    // a place in the trees.
    if (!given || !given->IsInstance()) return true;
    // A hidden node is replaced by a twin that has an item, if there is one. Ancestors are built
    // only when there is none, and that needs a configuration element to start from.
    const BrowserNode* twin = given->hidden ? given->object->FindShown() : given;
    if (!twin && !given->element) return true;

    BrowserNode* shown = core_->nodes.Find(twin ? twin->id : core_->ancestors.EnsureAncestorChain(node));
    if (!shown) return false;
    const NodeId shownId = shown->id;
    SelectionChange change;
    core_->ChangeAndNotify(
        [&] {
            if (!shown->selectable) return;
            if (!GetConfig().IsMultipleSelection()) {
                change = core_->selection.SetSelection({&shown, 1}, true);
                return;
            }
            // An object that is already selected leaves the change empty, so the owner hears of
            // the focus but not of a new selection.
            if (!shown->object->selectedNode) change.added = shownId;
            core_->selection.AddToSelection(*shown);
        },
        [&] {
            // The focus moves first, as with a click.
            core_->views.Trees().SelectNode(shownId, tree);
            NotifySelectionChange(Owner(), change);
        });
    return true;
}

// Marks

void BrowserModel::SetMarkState(std::span<const NodeId> nodes, MarkState state) {
    std::vector<BrowserObject*> objects;
    std::vector<BrowserObject*> listOnly;
    std::unordered_set<const BrowserObject*> seen;
    for (const NodeId id : nodes) {
        const BrowserNode* node = FindNode(id);
        // Twins share one object, so two of them in the list yield one entry. Objects without a
        // markable node are passed over.
        if (!node || !node->object || !seen.insert(node->object).second || !node->object->FindMarkable())
            continue;
        objects.push_back(node->object);
        // Collected before the change, while the nodes still show whether the row in the attribute
        // list is the object's only place.
        if (node->IsLoose() && !node->searchHit && node->object->IsLoose()) listOnly.push_back(node->object);
    }

    MarkChanges changes;
    core_->ChangeAndNotify(
        [&] {
            changes = core_->marking.SetMarkState(objects, state, !GetConfig().IsMultipleSelection());
            if (state != MarkState::Unmarked) return;
            // Unmarking is how the user gets rid of a row that nothing else shows.
            for (BrowserObject* object : listOnly) core_->selection.Deselect(*object);
        },
        [&] { NotifyMarkChanges(Owner(), changes); });
}

Result BrowserModel::UnmarkNode(NodeId node) {
    if (!IsConnected()) return Result::NotConnected;
    const BrowserNode* found = FindNode(node);
    if (!found) return Result::NodeNotInBrowser;
    if (!found->markable) return Result::NodeNotMarkable;
    // Unmarking a node that has no mark is Ok too; the codes above tell only of a node that cannot
    // be unmarked at all.
    SetMarkState(node, MarkState::Unmarked);
    return Result::Ok;
}

int BrowserModel::GetMarkedCount() const {
    return core_->marking.Marked().Size();
}

NodeId BrowserModel::GetMarkedNode(int index) const {
    const BrowserObject* object = core_->marking.Marked().At(index);
    // Relies on each marked object keeping at least one markable node; a change that takes away
    // the last one must also take the object out of the marks.
    return object ? object->FindMarkable()->id : NodeId::None;
}

Result BrowserModel::SetMarkType(const std::wstring& entityName) {
    if (!IsConnected()) return Result::NotConnected;
    if (GetConfig().GetMarkType() == String(entityName)) return Result::Ok;
    GetConfig().SetMarkType(String(entityName));
    core_->Change([&] {
        // Nodes whose instances have left the store go first, so that the loop deals only with
        // those that remain.
        core_->remover.DropVanished(GetDataBase());
        for (BrowserNode* node : core_->nodes.AllNodes()) node->markable = core_->sources.IsMarkable(*node);
        // Comes after the loop, when all nodes carry the flag for the new type. The owner is sent
        // no mark notification from here.
        core_->marking.Reset();
    });
    return Result::Ok;
}

bool BrowserModel::IsListMarked() const {
    return core_->views.IsListMarked();
}

void BrowserModel::SetListMarked(bool listMarked) {
    core_->Change([&] {
        // Set before the rows are worked out again, so that they follow the new setting.
        core_->views.SetListMarked(listMarked);
        for (const BrowserObject* object : core_->marking.Marked().ToVector()) core_->views.Relist(*object);
    });
}

// Marks and selection

void BrowserModel::SetMultipleSelection(bool multiple) {
    if (multiple == GetConfig().IsMultipleSelection()) return;
    // Stored before the change because whether a group is markable depends on it. Without a root
    // this is all there is to do.
    GetConfig().SetMultipleSelection(multiple);
    if (!IsConnected()) return;
    MarkChanges marks;
    SelectionChange selection;
    core_->ChangeAndNotify(
        [&] {
            // Only where several instances can be marked at once do groups have mark boxes.
            std::vector<BrowserNode*> groups;
            for (BrowserNode* node : core_->nodes.AllNodes()) {
                // Picks just the groups whose flag disagrees with the new setting; instance nodes
                // are left alone.
                if (node->IsGroup() && node->markable != core_->sources.IsMarkable(*node))
                    groups.push_back(node);
            }
            marks = core_->marking.SetMarkable(groups, multiple);
            if (!multiple) selection = core_->selection.KeepOnlyLast();
        },
        [&] {
            NotifyMarkChanges(Owner(), marks);
            NotifySelectionChange(Owner(), selection);
        });
}

// Selection

void BrowserModel::SetSelection(std::span<const NodeId> nodes, NodeId dropped) {
    const BrowserNode* droppedNode = FindNode(dropped);
    std::vector<BrowserNode*> wanted;
    for (const NodeId id : nodes) {
        BrowserNode* node = core_->nodes.Find(id);
        // Compares objects, not nodes. If A1 and A2 are twins and the user toggles A1 off, A2 is
        // still in the list, and naming A1 as dropped keeps A2 from selecting the object again.
        if (node && node->selectable && !(droppedNode && droppedNode->object == node->object))
            wanted.push_back(node);
    }

    SelectionChange change;
    // Runs even if no node is wanted, which is how the selection becomes empty.
    core_->ChangeAndNotify(
        [&] { change = core_->selection.SetSelection(wanted, !GetConfig().IsMultipleSelection()); },
        [&] { NotifySelectionChange(Owner(), change); });
}

Result BrowserModel::DeselectNode(NodeId node) {
    if (!IsConnected()) return Result::NotConnected;
    const BrowserNode* found = FindNode(node);
    if (!found) return Result::NodeNotInBrowser;
    if (!found->selected) return Result::NodeNotSelected;
    // Deselects the object, so its twins lose the selection along with the node that was named.
    core_->Change([&] { core_->selection.Deselect(*found->object); });
    return Result::Ok;
}

int BrowserModel::GetSelectedCount() const {
    return core_->selection.Selected().Size();
}

NodeId BrowserModel::GetSelectedNode(int index) const {
    const BrowserObject* object = core_->selection.Selected().At(index);
    // A selected object must have its selectedNode set, as it is read here without a check.
    return object ? object->selectedNode->id : NodeId::None;
}

Result BrowserModel::SetSelectType(const std::wstring& entityName) {
    if (!IsConnected()) return Result::NotConnected;
    if (GetConfig().GetSelectType() == String(entityName)) return Result::Ok;
    GetConfig().SetSelectType(String(entityName));
    core_->Change([&] {
        core_->remover.DropVanished(GetDataBase());
        for (BrowserNode* node : core_->nodes.AllNodes()) {
            if (!node->IsInstance()) continue;
            // Asked of the store for each instance, which is why the vanished ones are dropped
            // beforehand.
            const String entity = GetDataBase().GetEntityNameOfInstance(node->instance);
            core_->selection.SetSelectable(*node, GetConfig().IsSelectable(node->element, entity));
        }
        core_->views.ClearSearchHits();
        // A marked instance is listed only while it is selectable.
        for (const BrowserObject* object : core_->marking.Marked().ToVector()) core_->views.Relist(*object);
    });
    return Result::Ok;
}

// Focus

void BrowserModel::NotifySelection(NodeId node, DWORD keyState, Component component) {
    // Set before the owner is told, so that GetFocusedNode already gives the new node if the owner
    // asks during the notification.
    focusedNode_ = node;
    if (PropertiesFollow(keyState, component)) {
        const BrowserNode* found = FindNode(node);
        // A group, an attribute or a vanished node empties the binding. When the properties do not
        // follow, the list keeps the node it had.
        core_->views.Lists().SetPropertyNode(found && found->IsInstance() ? node : NodeId::None);
    }
    Owner().NotifyFocus(node, keyState, component);
}

NodeId BrowserModel::GetFocusedNode() const {
    // The stored id is not reset when its node goes, so it is checked on each request.
    return ContainsNode(focusedNode_) ? focusedNode_ : NodeId::None;
}

// Search results

void BrowserModel::AddSearchHits(const std::wstring& entityName, std::span<const InstanceEntry> hits) {
    // Hits that arrive without a root are dropped silently.
    if (IsConnected()) core_->Change([&] { core_->builder.AddSearchHits(entityName, hits); });
}

void BrowserModel::ClearSearchHits() {
    core_->Change([&] { core_->views.ClearSearchHits(); });
}

}  // namespace gorq
