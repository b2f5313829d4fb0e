#pragma once

#include <functional>
#include <span>

#include "browser/model/AncestorChain.h"
#include "browser/model/ChildBuilder.h"
#include "browser/model/Marking.h"
#include "browser/model/MetaNodes.h"
#include "browser/model/NodeRemover.h"
#include "browser/model/NodeStore.h"
#include "browser/model/OwnerGate.h"
#include "browser/model/Refresh.h"
#include "browser/model/Selection.h"
#include "browser/model/ViewUpdates.h"

namespace gorq {

// The model's components, and the discipline that keeps it safe from an owner who calls back: an operation
// is a series of changes, during which the owner is never called, and of calls to the owner, across which
// only ids are kept. BrowserModel owns it, keeps it out of the panes' sight and alone reaches its
// components. The steps that rebuild larger parts of the trees get the components they need and, for the
// discipline, the core itself.
class ModelCore {
public:
    ModelCore(CDataBaseIF& access, ITNBConfig& configuration) : dataBase(access), config(configuration) {}

    // Runs a change, then rolls marks up, deletes the nodes no longer needed and updates the views.
    void Change(const std::function<void()>& change);
    // The same, then calls the owner. Loose nodes live until the owner has heard of them.
    void ChangeAndNotify(const std::function<void()>& change, const std::function<void()>& notify);

    // Whether the owner hears of the blocks before they are read.
    bool WantsBlockReports() const { return owner.WantsBlockReports(); }
    // Tells the owner of the blocks that building the children of these nodes is going to read.
    void ReportBlocks(std::span<const NodeId> parents);
    void ReportBlock(const BrowserNode& parent, const ChildSource& source, int start) const;

private:
    friend class BrowserModel;

    CDataBaseIF& dataBase;
    ITNBConfig& config;
    NodeStore nodes;
    OwnerGate owner{nodes};
    ViewUpdates views{nodes};
    Marking marking{nodes, views};
    Selection selection{nodes, views};
    NodeRemover remover{nodes, views, marking, selection};
    ChildSources sources{dataBase, config};
    ChildBuilder builder{sources, dataBase, config, nodes, views, marking, remover};
    Refresh refresh{*this, dataBase, nodes, views, marking, selection, remover, sources, builder};
    MetaNodes metaNodes{*this, dataBase, config, nodes, views, remover, builder};
    AncestorChain ancestors{*this, dataBase, config, nodes, owner, sources, builder};
    bool notifying_ = false;
};

}  // namespace gorq
