#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <set>

#include "browser/model/BrowserNode.h"

namespace gorq {

// Nodes of one object, the oldest first. Almost every object has a single node, which is kept inline; the
// others of an instance that thousands refer to go into a set, where each comes and goes in logarithmic
// time. The nodes belong to the node store.
class TwinSet {
    struct ByAge {
        bool operator()(const BrowserNode* a, const BrowserNode* b) const { return a->id < b->id; }
    };
    using Others = std::set<BrowserNode*, ByAge>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = BrowserNode*;
        using difference_type = std::ptrdiff_t;
        using pointer = BrowserNode* const*;
        using reference = BrowserNode* const&;

        Iterator() = default;
        reference operator*() const { return atOldest_ ? *oldest_ : *other_; }
        Iterator& operator++() {
            if (atOldest_) {
                atOldest_ = false;
            } else {
                ++other_;
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        friend class TwinSet;
        Iterator(BrowserNode* const* oldest, bool atOldest, Others::const_iterator other)
            : oldest_(oldest), atOldest_(atOldest), other_(other) {}

        BrowserNode* const* oldest_ = nullptr;
        bool atOldest_ = false;
        Others::const_iterator other_;
    };

    TwinSet() = default;
    TwinSet(const TwinSet&) = delete;
    TwinSet& operator=(const TwinSet&) = delete;

    bool empty() const { return !oldest_; }
    std::size_t size() const { return oldest_ ? 1 + OthersView().size() : 0; }
    Iterator begin() const { return {&oldest_, oldest_ != nullptr, OthersView().begin()}; }
    Iterator end() const { return {&oldest_, false, OthersView().end()}; }
    // Undefined while empty.
    BrowserNode* Oldest() const { return oldest_; }

    // Nothing when the node is there already.
    void insert(BrowserNode* node);
    void erase(BrowserNode* node);

private:
    const Others& OthersView() const;

    BrowserNode* oldest_ = nullptr;
    std::unique_ptr<Others> others_;  // Only while there is more than one.
};

}  // namespace gorq
