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
    static constexpr int kNoRow = -1;

    struct Row {
        RowKey key = 0;
        int image = 0;
    };

    int Count() const { return static_cast<int>(slotOf_.size()); }
    bool Contains(RowKey key) const { return slotOf_.contains(key); }
    // Nothing for a position outside the list.
    std::optional<Row> At(int position) const;
    // kNoRow for a key that has no row.
    int PositionOf(RowKey key) const;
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
    // The first selected position after `position`, or kNoRow.
    int NextSelected(int position) const;
    void Select(int position, bool selected);
    // From `first` to `last` in either order, both included.
    void SelectRange(int first, int last);
    void SelectAll(bool selected);
    void SetSelection(std::span<const int> selected);

    int FocusedPosition() const { return PositionOrNone(focused_); }
    int AnchorPosition() const { return PositionOrNone(anchor_); }
    // kNoRow, or a position outside the list, leaves none.
    void SetFocused(int position) { focused_ = {KeyAt(position)}; }
    void SetAnchor(int position) { anchor_ = {KeyAt(position)}; }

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
    std::optional<RowKey> KeyAt(int position) const;
    int PositionOrNone(const Holder& holder) const;

    mutable std::vector<std::optional<Slot>> slots_;
    mutable std::unordered_map<RowKey, size_t> slotOf_;
    int selectedCount_ = 0;
    mutable Holder focused_;
    mutable Holder anchor_;
};

}  // namespace gorq
