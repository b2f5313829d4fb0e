/*
 * Keeps the node with the lowest id in oldest_ and the rest in a set that exists only while it has
 * entries.
 */
#include "browser/model/TwinSet.h"

namespace gorq {

const TwinSet::Others& TwinSet::OthersView() const {
    static const Others kNone;
    return others_ ? *others_ : kNone;
}

void TwinSet::insert(BrowserNode* node) {
    if (!oldest_) {
        oldest_ = node;
        return;
    }
    if (node == oldest_) return;
    if (!others_) others_ = std::make_unique<Others>();
    // With 5 as the oldest, inserting 3 moves 5 into the set.
    if (ByAge{}(node, oldest_)) std::swap(node, oldest_);
    others_->insert(node);
}

void TwinSet::erase(BrowserNode* node) {
    if (node != oldest_) {
        if (others_) others_->erase(node);
    } else if (others_) {
        oldest_ = others_->extract(others_->begin()).value();
    } else {
        oldest_ = nullptr;
    }
    if (others_ && others_->empty()) others_.reset();
}

}  // namespace gorq
