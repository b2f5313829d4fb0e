/*
 * Keeps objects in a binary indexed tree over their slots. Append and Remove maintain the counts
 * that At uses to skip whole runs of slots. A removed entry stays as an empty slot until fewer
 * than half are in use, when Compact closes the gaps; tickets survive this, positions do not.
 */
#include "browser/model/ObjectSequence.h"

#include <algorithm>
#include <bit>

namespace gorq {
namespace {

// The lowest set bit: 12 gives 4. The position must not be 0.
std::size_t Span(std::size_t position) {
    return std::size_t{1} << std::countr_zero(position);
}

}  // namespace

ObjectSequence::Ticket ObjectSequence::Append(BrowserObject& object) {
    const std::size_t position = slots_.size() + 1;
    int count = 1;
    // Adds up the smaller runs that the new slot covers. Position 8 takes the counts at 7, 6 and
    // 4.
    for (std::size_t step = 1; step < Span(position); step *= 2) count += slots_[position - step - 1].count;
    slots_.push_back({++lastTicket_, &object, count});
    ++size_;
    return lastTicket_;
}

void ObjectSequence::Remove(Ticket ticket) {
    const auto slot = std::lower_bound(slots_.begin(), slots_.end(), ticket,
                                       [](const Slot& each, Ticket wanted) { return each.ticket < wanted; });
    if (slot == slots_.end() || slot->ticket != ticket || !slot->object) return;
    slot->object = nullptr;
    --size_;
    // Visits the slots whose run includes this one: from position 5 of 8 these are 5, 6 and 8.
    for (auto position = static_cast<std::size_t>(slot - slots_.begin()) + 1; position <= slots_.size();
         position += Span(position)) {
        --slots_[position - 1].count;
    }
    if (static_cast<std::size_t>(size_) < slots_.size() / 2) Compact();
}

void ObjectSequence::Clear() {
    // lastTicket_ runs on, so old tickets match no later entry.
    slots_.clear();
    size_ = 0;
}

BrowserObject* ObjectSequence::At(int index) const {
    if (index < 0 || index >= size_) return nullptr;
    std::size_t skipped = 0;
    // With six slots and the third empty, index 3 skips four slots holding 3 objects, and lands on
    // the fifth.
    for (std::size_t step = std::bit_floor(slots_.size()); step > 0; step /= 2) {
        if (skipped + step > slots_.size()) continue;
        const int count = slots_[skipped + step - 1].count;
        if (count > index) continue;
        skipped += step;
        index -= count;
    }
    return slots_[skipped].object;
}

std::vector<BrowserObject*> ObjectSequence::ToVector() const {
    std::vector<BrowserObject*> objects;
    objects.reserve(static_cast<std::size_t>(size_));
    for (const Slot& slot : slots_) {
        if (slot.object) objects.push_back(slot.object);
    }
    return objects;
}

void ObjectSequence::Compact() {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.object; });
    for (std::size_t position = 1; position <= slots_.size(); ++position) {
        slots_[position - 1].count = static_cast<int>(Span(position));
    }
}

}  // namespace gorq
