#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace gorq {

// An ordered collection that a host may change during an event: the points of a menu, the formats of a drag.
// Positions count from 1. The collection is the only lasting owner of its items, so an automation wrapper
// keeps a std::weak_ptr and finds it expired once its item is removed.
template <class T>
class CCollCore {
public:
    CCollCore() = default;
    CCollCore(const CCollCore&) = delete;
    CCollCore& operator=(const CCollCore&) = delete;
    ~CCollCore() { RemoveAll(); }

    long GetCount() const noexcept { return static_cast<long>(items_.size()); }
    bool IsEmpty() const noexcept { return items_.empty(); }

    // Null for a position outside the collection.
    std::shared_ptr<T> GetItem(long position) const { return Has(position) ? items_[position - 1] : nullptr; }

    // Appends the item, unless it is null, and gives it back.
    std::shared_ptr<T> Add(std::shared_ptr<T> item) {
        if (item) items_.push_back(item);
        return item;
    }

    // An item dies only after it has left the collection: its end may release an object of the host, which
    // may call back.
    void RemoveAt(long position) {
        if (!Has(position)) return;
        const std::shared_ptr<T> removed = std::move(items_[position - 1]);
        items_.erase(items_.begin() + (position - 1));
    }
    void RemoveAll() noexcept { std::exchange(items_, {}).clear(); }

    // For range-for loops; the elements are std::shared_ptr<T>.
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

private:
    bool Has(long position) const noexcept { return position >= 1 && position <= GetCount(); }

    std::vector<std::shared_ptr<T>> items_;
};

}  // namespace gorq
