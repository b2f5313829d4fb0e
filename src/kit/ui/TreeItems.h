#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace kit {

// Names an item of a tree. The user of the tree chooses the keys; one that names no item is harmless.
using ItemKey = std::uint64_t;
inline constexpr ItemKey kNoItem = 0;

struct TreeItem {
    ItemKey key = kNoItem;
    TreeItem* parent = nullptr;  // Top-level items have an invisible parent whose key is kNoItem.
    std::vector<TreeItem*> children;
    int level = -1;  // 0 at the top level.
    int row = -1;    // Only meaningful to TreeItems::RowOf.
    bool expanded = false;
    bool selected = false;

    bool IsLastChild() const { return parent->children.back() == this; }
};

// The items of a tree without any window: their order, which of them are expanded and selected, the caret,
// and the rows that result. Item pointers are good until items are removed.
class TreeItems {
public:
    struct Insertion {
        ItemKey key = kNoItem;
        size_t position = 0;  // How many of the present children go before it.
    };

    TreeItems() = default;
    TreeItems(const TreeItems&) = delete;
    TreeItems& operator=(const TreeItems&) = delete;

    const TreeItem* Find(ItemKey key) const;
    bool Contains(ItemKey key) const { return Find(key) != nullptr; }
    // The top level for kNoItem.
    std::span<const TreeItem* const> ChildrenOf(ItemKey parent) const;

    // The positions must not fall. Keys that are in use are skipped.
    void Insert(ItemKey parent, std::span<const Insertion> insertions);
    // Removes the items with their descendants; a caret among them moves to the nearest item that stays.
    void Remove(std::span<const ItemKey> keys);
    void Clear();

    bool IsExpanded(ItemKey key) const;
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
    void SetSelected(ItemKey key, bool selected);
    void ClearSelection();
    // Adds the rows between two items, both included.
    void SelectRange(ItemKey from, ItemKey to);
    // In the order of the tree, with those below collapsed items.
    std::vector<ItemKey> SelectedItems() const;

    ItemKey Caret() const { return caret_; }
    void SetCaret(ItemKey key) { caret_ = Contains(key) ? key : kNoItem; }

private:
    TreeItem* FindMutable(ItemKey key);
    const std::vector<TreeItem*>& Rows() const;
    void MoveCaretOffRemoved();

    TreeItem root_;
    std::unordered_map<ItemKey, TreeItem> items_;
    ItemKey caret_ = kNoItem;
    mutable std::vector<TreeItem*> rows_;
    mutable bool rowsStale_ = false;
};

}  // namespace kit
