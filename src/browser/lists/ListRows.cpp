#include "browser/lists/ListRows.h"

#include <algorithm>
#include <utility>

namespace gorq {

std::optional<ListRows::Row> ListRows::At(int position) const {
    if (position < 0 || position >= Count()) return std::nullopt;
    CloseGaps();
    return slots_[static_cast<size_t>(position)]->row;
}

std::optional<RowKey> ListRows::KeyAt(std::optional<int> position) const {
    const std::optional<Row> row = position ? At(*position) : std::nullopt;
    return row ? std::optional(row->key) : std::nullopt;
}

std::vector<RowKey> ListRows::Keys() const {
    std::vector<RowKey> keys;
    keys.reserve(slotOf_.size());
    for (const std::optional<Slot>& slot : slots_) {
        if (slot) keys.push_back(slot->row.key);
    }
    return keys;
}

void ListRows::Append(Row row) {
    // A row that arrives later takes nobody's place.
    SettleHolders();
    // A list that is never looked at must not grow without end.
    if (slots_.size() > 2 * slotOf_.size()) CloseGaps();
    if (slotOf_.try_emplace(row.key, slots_.size()).second) slots_.emplace_back(Slot{row});
}

void ListRows::Remove(RowKey key) {
    const auto found = slotOf_.find(key);
    if (found == slotOf_.end()) return;
    std::optional<Slot>& slot = slots_[found->second];
    if (slot->selected) --selectedCount_;
    for (Holder* holder : {&focused_, &anchor_}) {
        if (holder->key == key) *holder = {.leftSlot = found->second};
    }
    slot.reset();
    slotOf_.erase(found);
}

void ListRows::Reorder(std::span<const RowKey> keys) {
    SettleHolders();
    std::vector<std::optional<Slot>> reordered;
    reordered.reserve(keys.size());
    for (const RowKey key : keys) {
        size_t& slot = slotOf_.at(key);
        reordered.push_back(slots_[slot]);
        slot = reordered.size() - 1;
    }
    slots_ = std::move(reordered);
}

bool ListRows::IsSelected(int position) const {
    if (position < 0 || position >= Count()) return false;
    CloseGaps();
    return slots_[static_cast<size_t>(position)]->selected;
}

std::vector<int> ListRows::SelectedPositions() const {
    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(selectedCount_));
    for (std::optional<int> position = NextSelected(); position; position = NextSelected(position))
        positions.push_back(*position);
    return positions;
}

std::optional<int> ListRows::NextSelected(std::optional<int> position) const {
    if (selectedCount_ == 0) return std::nullopt;
    CloseGaps();
    for (size_t next = position ? static_cast<size_t>(std::max(*position + 1, 0)) : 0; next < slots_.size();
         ++next) {
        if (slots_[next]->selected) return static_cast<int>(next);
    }
    return std::nullopt;
}

void ListRows::Select(int position, bool selected) {
    if (position < 0 || position >= Count()) return;
    CloseGaps();
    bool& flag = slots_[static_cast<size_t>(position)]->selected;
    if (std::exchange(flag, selected) != selected) selectedCount_ += selected ? 1 : -1;
}

void ListRows::SelectRange(int first, int last) {
    const auto [low, high] = std::minmax(first, last);
    for (int position = std::max(low, 0); position <= std::min(high, Count() - 1); ++position)
        Select(position, true);
}

void ListRows::SelectAll(bool selected) {
    if (selectedCount_ == (selected ? Count() : 0)) return;
    for (std::optional<Slot>& slot : slots_) {
        if (slot) slot->selected = selected;
    }
    selectedCount_ = selected ? Count() : 0;
}

void ListRows::SetSelection(std::span<const int> selected) {
    SelectAll(false);
    for (const int position : selected) Select(position, true);
}

void ListRows::SettleHolders() const {
    Settle(focused_);
    Settle(anchor_);
}

// Several rows may have left since: the first that remains after the slot takes the place, else the last
// before it, as if they had left one by one.
void ListRows::Settle(Holder& holder) const {
    if (!holder.leftSlot) return;
    const size_t left = *std::exchange(holder.leftSlot, std::nullopt);
    const auto after = std::find_if(slots_.begin() + static_cast<std::ptrdiff_t>(left), slots_.end(),
                                    [](const std::optional<Slot>& slot) { return slot.has_value(); });
    if (after != slots_.end()) {
        holder.key = (*after)->row.key;
        return;
    }
    const auto before =
        std::find_if(slots_.rbegin() + static_cast<std::ptrdiff_t>(slots_.size() - left), slots_.rend(),
                     [](const std::optional<Slot>& slot) { return slot.has_value(); });
    if (before != slots_.rend()) holder.key = (*before)->row.key;
}

std::optional<int> ListRows::PositionOf(const Holder& holder) const {
    SettleHolders();
    return holder.key ? PositionOf(*holder.key) : std::nullopt;
}

void ListRows::CloseGaps() const {
    SettleHolders();
    if (slots_.size() == slotOf_.size()) return;
    size_t kept = 0;
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        if (!slots_[slot]) continue;
        if (kept != slot) {
            slots_[kept] = slots_[slot];
            slotOf_[slots_[kept]->row.key] = kept;
        }
        ++kept;
    }
    slots_.resize(kept);
}

std::optional<int> ListRows::PositionOf(RowKey key) const {
    CloseGaps();
    const auto found = slotOf_.find(key);
    return found == slotOf_.end() ? std::nullopt : std::optional(static_cast<int>(found->second));
}

}  // namespace gorq
