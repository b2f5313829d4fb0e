#pragma once

#include "browser/model/BrowserModel.h"
#include "browser/model/Selection.h"

namespace gorq {

class ChildBuilder;
class ChildSources;
class ITreeViews;
class Marking;
class NodeRemover;
class NodeStore;
class ViewUpdates;

// Rebuilds a branch of the trees after the store has changed: refreshes the store and reads the expanded
// nodes of the branch again. The others lose their children, which are read when they are next expanded.
// Instances that have vanished go, wherever they are. ModelCore owns it and runs its change.
class Refresh {
public:
    Refresh(ModelCore& core, CDataBaseIF& dataBase, NodeStore& nodes, ViewUpdates& views, Marking& marking,
            const Selection& selection, NodeRemover& remover, const ChildSources& sources,
            ChildBuilder& builder)
        : core_(core),
          dataBase_(dataBase),
          nodes_(nodes),
          views_(views),
          marking_(marking),
          selection_(selection),
          remover_(remover),
          sources_(sources),
          builder_(builder) {}

    // Gives what it did to the selection, which the owner is to hear of once the focus has moved.
    SelectionChange Run(NodeId branch, KeepNodes keep);

private:
    struct LoadedNodes;

    static LoadedNodes FindLoadedNodes(const BrowserNode* branch, const ITreeViews& trees);
    void Reload(const LoadedNodes& loaded, KeepNodes keep);

    ModelCore& core_;
    CDataBaseIF& dataBase_;
    NodeStore& nodes_;
    ViewUpdates& views_;
    Marking& marking_;
    const Selection& selection_;
    NodeRemover& remover_;
    const ChildSources& sources_;
    ChildBuilder& builder_;
};

}  // namespace gorq
