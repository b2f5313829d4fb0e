#pragma once

namespace gorq {

class CDataBaseIF;
class ChildBuilder;
class ITNBConfig;
class ModelCore;
class NodeRemover;
class NodeStore;
class ViewUpdates;

// Switches the meta nodes' items on and off: gives the meta nodes items of their own, or takes them away and
// shows their children in their place. ModelCore owns it and runs its change.
class MetaNodes {
public:
    MetaNodes(ModelCore& core, const CDataBaseIF& dataBase, ITNBConfig& config, NodeStore& nodes,
              ViewUpdates& views, NodeRemover& remover, ChildBuilder& builder)
        : core_(core),
          dataBase_(dataBase),
          config_(config),
          nodes_(nodes),
          views_(views),
          remover_(remover),
          builder_(builder) {}

    void ShowMetaNodes(bool show);

private:
    ModelCore& core_;
    const CDataBaseIF& dataBase_;
    ITNBConfig& config_;
    NodeStore& nodes_;
    ViewUpdates& views_;
    NodeRemover& remover_;
    ChildBuilder& builder_;
};

}  // namespace gorq
