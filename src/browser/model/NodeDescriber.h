#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "browser/model/Descriptors.h"

namespace gorq {

class CDataBaseIF;
class ITNBConfig;

// Describes nodes to the views. It reads each element's values once, so it lives for one update only.
class NodeDescriber {
public:
    NodeDescriber(const CDataBaseIF& dataBase, const ITNBConfig& config)
        : dataBase_(dataBase), config_(config) {}

    ChildDescriptor MakeDescriptor(const BrowserNode& node);
    // Nothing when the node's element names no icon or no overlay; the lists do not show such a node.
    std::optional<ItemDescriptor> MakeItemDescriptor(const BrowserNode& node);

private:
    struct ElementLook {
        int icon;
        int overlay;
        bool hasChildren;
    };

    const ElementLook& LookOf(Quellbase::ToInstDa* element);
    void DescribeMeta(const BrowserNode& node, ChildDescriptor& descriptor) const;

    const CDataBaseIF& dataBase_;
    const ITNBConfig& config_;
    std::unordered_map<Quellbase::ToInstDa*, ElementLook> looks_;
};

}  // namespace gorq
