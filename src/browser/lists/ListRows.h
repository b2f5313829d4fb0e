#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace gorq {

// Names a row for as long as it is in its list, wherever a sort puts it.
using RowKey = std::uint64_t;

// The rows of a list in their order, which of them are selected, which one has the focus and where a range of
// the user's starts. All of it follows the rows through sorts and removals; when the row that has the focus
// or the anchor leaves, the row that takes its place gets it, or the row before it for the last, as in the
// platform's list view. Removing a row takes constant time: the gaps are closed together when a position is
// next needed.
class ListRows {
public:
    struct Row {
        RowKey key = 0;
        int image = 0;
    };

    int Count() const { return static_cast<int>(slotOf_.size()); }
    bool Contains(RowKey key) const { return slotOf_.contains(key); }
    // Nothing for a position outside the list.
    std::optional<Row> At(int position) const;
    // Nothing for a key that has no row.
    std::optional<int> PositionOf(RowKey key) const;
    std::vector<RowKey> Keys() const;

    // Does nothing when the key has a row.
    void Append(Row row);
    void Remove(RowKey key);
    // `keys` names every row once.
    void Reorder(std::span<const RowKey> keys);

    // Positions outside the list are never selected, and selecting them does nothing.
    bool IsSelected(int position) const;
    int SelectedCount() const { return selectedCount_; }
    // Ascending.
    std::vector<int> SelectedPositions() const;
    // The first selected position after `position`, or from the start without one.
    std::optional<int> NextSelected(std::optional<int> position = std::nullopt) const;
    void Select(int position, bool selected);
    // From `first` to `last` in either order, both included.
    void SelectRange(int first, int last);
    void SelectAll(bool selected);
    void SetSelection(std::span<const int> selected);

    std::optional<int> FocusedPosition() const { return PositionOf(focused_); }
    std::optional<int> AnchorPosition() const { return PositionOf(anchor_); }
    // Nothing, or a position outside the list, leaves none.
    void SetFocused(std::optional<int> position) { focused_ = {KeyAt(position)}; }
    void SetAnchor(std::optional<int> position) { anchor_ = {KeyAt(position)}; }

private:
    struct Slot {
        Row row;
        bool selected = false;
    };

    // The row that has the focus or the anchor, or the slot that it left until the gaps are closed.
    struct Holder {
        std::optional<RowKey> key;
        std::optional<size_t> leftSlot;
    };

    void CloseGaps() const;
    // Gives the rows that took the places of those that left their holders.
    void SettleHolders() const;
    void Settle(Holder& holder) const;
    std::optional<RowKey> KeyAt(std::optional<int> position) const;
    std::optional<int> PositionOf(const Holder& holder) const;

    mutable std::vector<std::optional<Slot>> slots_;
    mutable std::unordered_map<RowKey, size_t> slotOf_;
    int selectedCount_ = 0;
    mutable Holder focused_;
    mutable Holder anchor_;
};

}  // namespace gorq
