#pragma once

#include <unordered_map>
#include <vector>

#include "browser/model/ChildSources.h"

namespace gorq {

// Detached nodes that wait to be taken up again while their parent's children are read anew, so that a child
// that is still there keeps its id, its items and all below it. Each node can be taken once.
class NodePool {
public:
    NodePool() = default;
    explicit NodePool(std::vector<BrowserNode*> nodes);

    // All give null when there is no such node.
    BrowserNode* TakeInstanceNode(const Quellbase::ToInstDa* element, const Quellbase::ToInstDa* instance);
    BrowserNode* TakeMetaNode(const ChildSource& source);
    BrowserNode* TakeMoreNode(const Quellbase::ToInstDa* element);
    // Those that nobody took, in their old order.
    std::vector<BrowserNode*> TakeRest();

private:
    template <class Predicate>
    BrowserNode* Take(const Quellbase::ToInstDa* key, Predicate matches);

    std::vector<BrowserNode*> nodes_;  // Null once taken.
    // Positions by instance; under null those of the few nodes of other kinds.
    std::unordered_multimap<const Quellbase::ToInstDa*, std::size_t> positions_;
};

}  // namespace gorq
