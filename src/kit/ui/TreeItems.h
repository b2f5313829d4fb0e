#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace kit {

// Names an item of a tree. The user of the tree chooses the keys; one that names no item is harmless.
using ItemKey = std::uint64_t;
inline constexpr ItemKey kNoItem = 0;

// How many trees can share one set of items.
inline constexpr size_t kMaxViews = 2;

struct TreeItem {
    // The item in one of the trees that share it.
    struct View {
        bool expanded = false;
        bool selected = false;
    };

    ItemKey key = kNoItem;
    TreeItem* parent = nullptr;  // Top-level items have an invisible parent whose key is kNoItem.
    std::vector<TreeItem*> children;
    int level = -1;  // 0 at the top level.
    // Apart from the views, which then take four bytes for both.
    std::array<int, kMaxViews> rows = {};  // Only meaningful to TreeItems::RowOf.
    std::array<View, kMaxViews> views;

    bool IsLastChild() const { return parent->children.back() == this; }
};

// The items of a tree without any window: their order, which of them are expanded and selected, the caret,
// and the rows that result. Trees that show the same items share them (Share); each has its own expansion,
// selection, caret and rows, and a change of the items through one reaches all. Item pointers are good until
// items are removed.
class TreeItems {
public:
    struct Insertion {
        ItemKey key = kNoItem;
        size_t position = 0;  // How many of the present children go before it.
    };

    // Hears of changes to the items, also of those made through another tree that shares them.
    class Watcher {
    public:
        virtual void ItemsChanging() = 0;
        virtual void ItemsChanged() = 0;

    protected:
        ~Watcher() = default;
    };

    TreeItems();
    ~TreeItems();
    TreeItems(const TreeItems&) = delete;
    TreeItems& operator=(const TreeItems&) = delete;

    // Drops its own items and shows those of the other from now on, with none expanded or selected. At most
    // kMaxViews trees share items.
    void Share(TreeItems& other);
    void SetWatcher(Watcher* watcher) { watcher_ = watcher; }

    const TreeItem* Find(ItemKey key) const;
    bool Contains(ItemKey key) const { return Find(key) != nullptr; }
    // The top level for kNoItem.
    std::span<const TreeItem* const> ChildrenOf(ItemKey parent) const;

    // The positions must not fall. Keys that are in use are skipped.
    void Insert(ItemKey parent, std::span<const Insertion> insertions);
    // Puts the children of an item in the order of the keys, which name each of them once.
    void Arrange(ItemKey parent, std::span<const ItemKey> order);
    // Removes the items with their descendants; a caret among them moves to the nearest item that stays.
    void Remove(std::span<const ItemKey> keys);
    void Clear();

    bool IsExpanded(ItemKey key) const;
    bool IsExpanded(const TreeItem& item) const { return item.views[view_].expanded; }
    // Only an item with children can be expanded.
    void SetExpanded(ItemKey key, bool expanded);
    void ExpandAncestors(ItemKey key);
    bool IsDescendant(ItemKey key, ItemKey ancestor) const;

    // The rows are the items whose ancestors are all expanded. They are worked out when first asked for
    // after a change, so a series of changes costs one pass.
    int RowCount() const { return static_cast<int>(Rows().size()); }
    // Null outside the rows.
    const TreeItem* AtRow(int row) const;
    // -1 for an item that has no row.
    int RowOf(ItemKey key) const;

    bool IsSelected(ItemKey key) const;
    bool IsSelected(const TreeItem& item) const { return item.views[view_].selected; }
    void SetSelected(ItemKey key, bool selected);
    void ClearSelection();
    // Adds the rows between two items, both included.
    void SelectRange(ItemKey from, ItemKey to);
    // In the order of the tree, with those below collapsed items.
    std::vector<ItemKey> SelectedItems() const;

    ItemKey Caret() const { return caret_; }
    void SetCaret(ItemKey key) { caret_ = Contains(key) ? key : kNoItem; }

private:
    struct Shape {
        TreeItem root;
        std::unordered_map<ItemKey, TreeItem> items;
        std::array<TreeItems*, kMaxViews> views = {};
    };

    TreeItem* FindMutable(ItemKey key);
    TreeItem::View& ViewOf(TreeItem& item) const { return item.views[view_]; }
    const std::vector<TreeItem*>& Rows() const;
    // Takes the items, which are marked as removed, out of the tree.
    void Drop(const std::vector<TreeItem*>& removed);
    void MoveCaretOffRemoved();
    // Runs a change of the items, of which every tree that shows them hears.
    template <class Change>
    void ChangeShape(Change change);

    std::shared_ptr<Shape> shape_;
    size_t view_ = 0;
    Watcher* watcher_ = nullptr;
    ItemKey caret_ = kNoItem;
    mutable std::vector<TreeItem*> rows_;
    mutable bool rowsStale_ = false;
};

}  // namespace kit
