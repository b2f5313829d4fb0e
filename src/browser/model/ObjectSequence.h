#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gorq {

struct BrowserObject;

// Objects in the order in which they were appended. Appending, removing and finding the n-th take
// logarithmic time, so a host can read or empty a collection of any size by index.
class ObjectSequence {
public:
    // Names an entry. Later entries have greater tickets.
    using Ticket = std::uint64_t;
    static constexpr Ticket kNoTicket = 0;

    Ticket Append(BrowserObject& object);
    void Remove(Ticket ticket);
    void Clear();

    int Size() const { return size_; }
    // Null for an index out of range.
    BrowserObject* At(int index) const;
    std::vector<BrowserObject*> ToVector() const;

private:
    // The slots form a binary indexed tree: the one at position p, counted from 1, knows how many objects
    // there are in the Span(p) slots that end with it.
    struct Slot {
        Ticket ticket;
        BrowserObject* object;  // Null once removed.
        int count;
    };

    void Compact();

    std::vector<Slot> slots_;
    int size_ = 0;
    Ticket lastTicket_ = kNoTicket;
};

}  // namespace gorq
