/*
 * Keeps a tree as items in a hash map that point at their parent and children, and flattens it
 * into rows. Trees that share items each hold a slot number, which picks their own expansion,
 * selection and row out of an item. Structural changes go through ChangeShape, which tells the
 * watchers before and after and marks the rows of each tree stale, while expanding touches the
 * rows of one tree. The next call that asks for rows rebuilds them.
 */
#include "kit/ui/TreeItems.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace kit {
namespace {

// A tree may hold a great many items, so its buckets hold two on average: half the room for one more step in
// a lookup.
constexpr float kItemsPerBucket = 2;

// The level that marks an item while it is being removed.
constexpr int kRemoved = -2;

bool IsRemoved(const TreeItem* item) {
    return item->level == kRemoved;
}

// Visits the descendants of `top` in the order of the tree; `visit` says whether to go below an item.
template <class Visit>
void Walk(const TreeItem& top, Visit visit) {
    // The children are stacked in reverse, so the first one comes off next. With A (child A1)
    // before B, the visits go A, A1, B.
    std::vector<TreeItem*> pending(top.children.rbegin(), top.children.rend());
    while (!pending.empty()) {
        TreeItem* item = pending.back();
        pending.pop_back();
        if (visit(*item)) pending.insert(pending.end(), item->children.rbegin(), item->children.rend());
    }
}

}  // namespace

TreeItems::TreeItems() : shape_(std::make_shared<Shape>()) {
    shape_->items.max_load_factor(kItemsPerBucket);
    shape_->views[view_] = this;
}

TreeItems::~TreeItems() {
    // Another tree may go on using the items. The emptied slot keeps ChangeShape from calling a
    // dead tree, and a later Share can take it.
    shape_->views[view_] = nullptr;
}

void TreeItems::Share(TreeItems& other) {
    const auto free = std::find(other.shape_->views.begin(), other.shape_->views.end(), nullptr);
    if (free == other.shape_->views.end()) throw std::length_error("too many trees share the items");
    // The slot belongs to the old items, so it must be given up while shape_ still points at them.
    shape_->views[view_] = nullptr;
    shape_ = other.shape_;
    view_ = static_cast<size_t>(free - shape_->views.begin());
    *free = this;
    for (auto& entry : shape_->items) entry.second.views[view_] = {};  // The rows are worked out anew.
    caret_ = kNoItem;
    rowsStale_ = true;
}

template <class Change>
void TreeItems::ChangeShape(Change change) {
    for (TreeItems* view : shape_->views) {
        // The old rows can still be read here, which TreeList uses to note the item at its top.
        if (view && view->watcher_) view->watcher_->ItemsChanging();
    }
    change();
    for (TreeItems* view : shape_->views) {
        if (!view) continue;
        // Must precede the call below, as the watcher may ask for the new rows right there.
        view->rowsStale_ = true;
        if (view->watcher_) view->watcher_->ItemsChanged();
    }
}

const TreeItem* TreeItems::Find(ItemKey key) const {
    const auto found = shape_->items.find(key);
    return found == shape_->items.end() ? nullptr : &found->second;
}

TreeItem* TreeItems::FindMutable(ItemKey key) {
    return const_cast<TreeItem*>(Find(key));
}

std::span<const TreeItem* const> TreeItems::ChildrenOf(ItemKey parent) const {
    const TreeItem* item = parent == kNoItem ? &shape_->root : Find(parent);
    if (!item) return {};
    return {item->children.data(), item->children.size()};
}

void TreeItems::Insert(ItemKey parent, std::span<const Insertion> insertions) {
    TreeItem* owner = parent == kNoItem ? &shape_->root : FindMutable(parent);
    if (!owner || insertions.empty()) return;
    ChangeShape([&] {
        std::vector<TreeItem*>& children = owner->children;
        // Children before the first position stay; the rest are merged with the new ones. With A B
        // C and X at 1, Y at 1, Z at 3, the result is A X Y B C Z. A position beyond the end
        // appends.
        const size_t untouched = std::min(insertions.front().position, children.size());
        const std::vector<TreeItem*> rest(children.begin() + static_cast<ptrdiff_t>(untouched),
                                          children.end());
        children.resize(untouched);
        size_t next = 0;
        for (const Insertion& insertion : insertions) {
            while (next < rest.size() && untouched + next < insertion.position)
                children.push_back(rest[next++]);
            if (insertion.key == kNoItem) continue;
            // A key in use leaves its item untouched, wherever it hangs. Growth of the map moves
            // no item, so `owner` and the pointers in the lists stay good.
            const auto [place, isNew] = shape_->items.try_emplace(
                insertion.key, TreeItem{.key = insertion.key, .parent = owner, .level = owner->level + 1});
            if (isNew) children.push_back(&place->second);
        }
        children.insert(children.end(), rest.begin() + static_cast<ptrdiff_t>(next), rest.end());
    });
}

void TreeItems::Arrange(ItemKey parent, std::span<const ItemKey> order) {
    TreeItem* owner = parent == kNoItem ? &shape_->root : FindMutable(parent);
    if (!owner || order.size() != owner->children.size()) return;
    std::vector<TreeItem*> arranged;
    arranged.reserve(order.size());
    for (const ItemKey key : order) {
        TreeItem* child = FindMutable(key);
        // The order is checked in full before the change starts, so a key from elsewhere leaves
        // everything as it was and no watcher hears of it.
        if (!child || child->parent != owner) return;
        arranged.push_back(child);
    }
    ChangeShape([&] { owner->children = std::move(arranged); });
}

void TreeItems::Remove(std::span<const ItemKey> keys) {
    std::vector<TreeItem*> removed;
    const auto mark = [&](TreeItem& item) {
        // Keeps `removed` free of duplicates. If the keys name a child and then its parent, the
        // child's branch is marked first and skipped when the parent is walked.
        if (IsRemoved(&item)) return false;
        item.level = kRemoved;
        removed.push_back(&item);
        return true;
    };
    for (const ItemKey key : keys) {
        TreeItem* item = FindMutable(key);
        if (item && mark(*item)) Walk(*item, mark);
    }
    if (!removed.empty()) ChangeShape([&] { Drop(removed); });
}

void TreeItems::Drop(const std::vector<TreeItem*>& removed) {
    // The carets move first, while the removed items and the sibling lists are still there to
    // search.
    for (TreeItems* view : shape_->views) {
        if (view) view->MoveCaretOffRemoved();
    }
    std::unordered_set<TreeItem*> parents;
    for (const TreeItem* item : removed) {
        if (!IsRemoved(item->parent)) parents.insert(item->parent);
    }
    for (TreeItem* parent : parents) {
        std::erase_if(parent->children, IsRemoved);
        if (!parent->children.empty()) continue;
        // Keeps the rule that an item without children is not expanded;
        // TreeList::ScrollChildrenIntoView relies on it.
        for (TreeItem::View& view : parent->views) view.expanded = false;
    }
    // The key is copied because the item that holds it is destroyed during the call.
    for (const TreeItem* item : removed) shape_->items.erase(ItemKey{item->key});
}

void TreeItems::MoveCaretOffRemoved() {
    const TreeItem* item = Find(caret_);
    if (!item || !IsRemoved(item)) return;
    while (IsRemoved(item->parent)) item = item->parent;

    // `item` is now the highest removed item on the caret's path. The next sibling that stays is
    // preferred, then the previous one, then the parent. Of A B C D without B and C, a caret below
    // B goes to D, or to A if D goes as well. At the top level the parent's key is kNoItem, which
    // leaves no caret.
    const std::vector<TreeItem*>& siblings = item->parent->children;
    const auto place = std::find(siblings.begin(), siblings.end(), item);
    const auto after = std::find_if_not(place, siblings.end(), IsRemoved);
    const auto before = std::find_if_not(std::make_reverse_iterator(place), siblings.rend(), IsRemoved);
    if (after != siblings.end()) {
        caret_ = (*after)->key;
    } else {
        caret_ = before != siblings.rend() ? (*before)->key : item->parent->key;
    }
}

void TreeItems::Clear() {
    ChangeShape([&] {
        shape_->root.children.clear();
        shape_->items.clear();
        for (TreeItems* view : shape_->views) {
            if (view) view->caret_ = kNoItem;
        }
    });
}

bool TreeItems::IsExpanded(ItemKey key) const {
    const TreeItem* item = Find(key);
    return item && IsExpanded(*item);
}

void TreeItems::SetExpanded(ItemKey key, bool expanded) {
    TreeItem* item = FindMutable(key);
    if (!item || item->children.empty() || IsExpanded(*item) == expanded) return;
    ViewOf(*item).expanded = expanded;
    rowsStale_ = true;
}

void TreeItems::ExpandAncestors(ItemKey key) {
    for (const TreeItem* item = Find(key); item && item->level > 0; item = item->parent) {
        SetExpanded(item->parent->key, true);
    }
}

bool TreeItems::IsDescendant(ItemKey key, ItemKey ancestor) const {
    // Ends at the top level, so kNoItem counts as nobody's ancestor, and an item is not its own
    // descendant.
    for (const TreeItem* item = Find(key); item && item->level > 0; item = item->parent) {
        if (item->parent->key == ancestor) return true;
    }
    return false;
}

const std::vector<TreeItem*>& TreeItems::Rows() const {
    if (rowsStale_) {
        rows_.clear();
        Walk(shape_->root, [this](TreeItem& item) {
            item.rows[view_] = static_cast<int>(rows_.size());
            rows_.push_back(&item);
            return ViewOf(item).expanded;
        });
        rowsStale_ = false;
    }
    return rows_;
}

const TreeItem* TreeItems::AtRow(int row) const {
    return row >= 0 && row < RowCount() ? Rows()[static_cast<size_t>(row)] : nullptr;
}

int TreeItems::RowOf(ItemKey key) const {
    const TreeItem* item = Find(key);
    if (!item) return -1;
    Rows();
    // An item that has gone out of sight still carries its last row.
    const int row = item->rows[view_];
    // Once its parent is collapsed, a child last seen on row 3 finds another item there, or none.
    return AtRow(row) == item ? row : -1;
}

bool TreeItems::IsSelected(ItemKey key) const {
    const TreeItem* item = Find(key);
    return item && IsSelected(*item);
}

void TreeItems::SetSelected(ItemKey key, bool selected) {
    if (TreeItem* item = FindMutable(key)) ViewOf(*item).selected = selected;
}

void TreeItems::ClearSelection() {
    for (auto& entry : shape_->items) ViewOf(entry.second).selected = false;
}

void TreeItems::SelectRange(ItemKey from, ItemKey to) {
    const int last = RowOf(to);
    if (last < 0) return;
    // A start without a row narrows the range to `to`. From row 5 to row 2 marks rows 2 to 5;
    // RowOf has just refreshed rows_, so the loop can use it directly.
    const int first = RowOf(from) < 0 ? last : RowOf(from);
    for (int row = std::min(first, last); row <= std::max(first, last); ++row) {
        ViewOf(*rows_[static_cast<size_t>(row)]).selected = true;
    }
}

std::vector<ItemKey> TreeItems::SelectedItems() const {
    std::vector<ItemKey> keys;
    Walk(shape_->root, [&](const TreeItem& item) {
        if (IsSelected(item)) keys.push_back(item.key);
        return true;
    });
    return keys;
}

}  // namespace kit
