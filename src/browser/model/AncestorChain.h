#pragma once

#include "browser/model/NodeId.h"

namespace gorq {

class CDataBaseIF;
class ChildBuilder;
class ChildSources;
class ITNBConfig;
class ModelCore;
class NodeStore;
class OwnerGate;

// Gives the instances of loose nodes a place in the trees. ModelCore owns it and runs its change.
class AncestorChain {
public:
    AncestorChain(ModelCore& core, const CDataBaseIF& dataBase, const ITNBConfig& config, NodeStore& nodes,
                  const OwnerGate& owner, const ChildSources& sources, ChildBuilder& builder)
        : core_(core),
          dataBase_(dataBase),
          config_(config),
          nodes_(nodes),
          owner_(owner),
          sources_(sources),
          builder_(builder) {}

    // Places the instance of a loose node below the ancestors that the configuration's select path and the
    // store's inverse relations lead to; those that are missing are made. The result is the instance's node
    // in the trees. Without a place it is None, and the model is as it was.
    NodeId EnsureAncestorChain(NodeId node);

private:
    ModelCore& core_;
    const CDataBaseIF& dataBase_;
    const ITNBConfig& config_;
    NodeStore& nodes_;
    const OwnerGate& owner_;
    const ChildSources& sources_;
    ChildBuilder& builder_;
};

}  // namespace gorq
