#include "browser/lists/ListRows.h"

#include <algorithm>

namespace gorq {

std::optional<ListRows::Row> ListRows::At(int position) const {
    if (position < 0 || position >= Count()) return std::nullopt;
    CloseGaps();
    return slots_[position];
}

std::vector<RowKey> ListRows::Keys() const {
    std::vector<RowKey> keys;
    keys.reserve(slotOf_.size());
    for (const std::optional<Row>& slot : slots_) {
        if (slot) keys.push_back(slot->key);
    }
    return keys;
}

void ListRows::Append(Row row) {
    // A list that is never looked at must not grow without end.
    if (slots_.size() > 2 * slotOf_.size()) CloseGaps();
    if (slotOf_.try_emplace(row.key, slots_.size()).second) slots_.emplace_back(row);
}

void ListRows::Remove(RowKey key) {
    const auto found = slotOf_.find(key);
    if (found == slotOf_.end()) return;
    slots_[found->second].reset();
    slotOf_.erase(found);
    selected_.erase(key);
    if (focused_ == key) focused_.reset();
}

void ListRows::Reorder(std::span<const RowKey> keys) {
    std::vector<std::optional<Row>> reordered;
    reordered.reserve(keys.size());
    for (const RowKey key : keys) {
        size_t& slot = slotOf_.at(key);
        reordered.push_back(slots_[slot]);
        slot = reordered.size() - 1;
    }
    slots_ = std::move(reordered);
}

void ListRows::SetSelection(std::span<const int> selected, int focused) {
    selected_ = {};
    for (const int position : selected) {
        if (const auto row = At(position)) selected_.insert(row->key);
    }
    const auto row = At(focused);
    focused_ = row ? std::optional(row->key) : std::nullopt;
}

std::vector<int> ListRows::SelectedPositions() const {
    std::vector<int> positions;
    positions.reserve(selected_.size());
    for (const RowKey key : selected_) positions.push_back(PositionOf(key));
    std::sort(positions.begin(), positions.end());
    return positions;
}

int ListRows::FocusedPosition() const {
    return focused_ ? PositionOf(*focused_) : kNoRow;
}

void ListRows::CloseGaps() const {
    if (slots_.size() == slotOf_.size()) return;
    size_t kept = 0;
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const std::optional<Row> row = slots_[slot];
        if (!row) continue;
        if (kept != slot) {
            slots_[kept] = row;
            slotOf_[row->key] = kept;
        }
        ++kept;
    }
    slots_.resize(kept);
}

int ListRows::PositionOf(RowKey key) const {
    CloseGaps();
    const auto found = slotOf_.find(key);
    return found == slotOf_.end() ? kNoRow : static_cast<int>(found->second);
}

}  // namespace gorq
