/*
 * Hands detached nodes back, one at a time, while a parent's children are read anew. The
 * constructor indexes the nodes by instance, with null as the shared key for the other kinds. Take
 * narrows by key and then by predicate, and it clears both the index entry and the slot, so no
 * node is given out twice. TakeRest comes last and leaves the pool empty.
 */
#include "browser/model/NodePool.h"

#include <utility>

namespace gorq {

NodePool::NodePool(std::vector<BrowserNode*> nodes) : nodes_(std::move(nodes)) {
    // Most parents are read for the first time and have no nodes to give.
    if (nodes_.empty()) return;
    positions_.reserve(nodes_.size());
    for (std::size_t position = 0; position < nodes_.size(); ++position) {
        const BrowserNode& node = *nodes_[position];
        positions_.emplace(node.IsInstance() ? node.instance : nullptr, position);
    }
}

template <class Predicate>
BrowserNode* NodePool::Take(const Quellbase::ToInstDa* key, Predicate matches) {
    for (auto [entry, end] = positions_.equal_range(key); entry != end; ++entry) {
        BrowserNode*& node = nodes_[entry->second];
        if (!matches(*node)) continue;
        // The reference node points into the vector, not the map, so it outlives this erase. The
        // null it then receives marks a gap for TakeRest to sweep out.
        positions_.erase(entry);
        return std::exchange(node, nullptr);
    }
    return nullptr;
}

BrowserNode* NodePool::TakeInstanceNode(const Quellbase::ToInstDa* element,
                                        const Quellbase::ToInstDa* instance) {
    return Take(instance, [&](const BrowserNode& node) { return node.element == element; });
}

BrowserNode* NodePool::TakeMetaNode(const ChildSource& source) {
    return Take(nullptr, [&](const BrowserNode& node) {
        return node.element == source.element && node.kind == source.kind && node.name == source.name.View();
    });
}

BrowserNode* NodePool::TakeMoreNode(const Quellbase::ToInstDa* element) {
    return Take(nullptr, [&](const BrowserNode& node) { return node.IsMore() && node.element == element; });
}

std::vector<BrowserNode*> NodePool::TakeRest() {
    positions_.clear();
    std::erase(nodes_, nullptr);
    return std::exchange(nodes_, {});
}

}  // namespace gorq
