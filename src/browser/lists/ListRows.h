#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace gorq {

// Names a row for as long as it is in its list, wherever a sort puts it.
using RowKey = std::uint64_t;

// The rows of a list in their order, and which of them are selected and focused. Removing a row takes
// constant time: the gaps are closed together when a position is next needed.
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

    // In positions; the selection then follows its rows.
    void SetSelection(std::span<const int> selected, int focused);
    // Ascending.
    std::vector<int> SelectedPositions() const;
    int FocusedPosition() const;

private:
    void CloseGaps() const;

    mutable std::vector<std::optional<Row>> slots_;
    mutable std::unordered_map<RowKey, size_t> slotOf_;
    std::unordered_set<RowKey> selected_;
    std::optional<RowKey> focused_;
};

}  // namespace gorq
