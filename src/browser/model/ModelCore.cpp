/*
 * Runs a change in one batch together with the mark roll-up, the deletion of unshown nodes and the
 * view update, and calls the owner only after that.
 */
#include "browser/model/ModelCore.h"

#include "browser/model/NodeDescriber.h"

namespace gorq {

void ModelCore::Change(const std::function<void()>& change) {
    const ViewUpdates::Batch batch(views);
    change();
    // Rolling up can unmark instances and so leave nodes loose, hence it precedes the deletion.
    marking.PropagateMarkUp();
    if (!notifying_) remover.DropUnshownNodes();
    NodeDescriber describer(dataBase, config);
    views.Flush(describer);
}

void ModelCore::ChangeAndNotify(const std::function<void()>& change, const std::function<void()>& notify) {
    const bool nested = std::exchange(notifying_, true);
    try {
        Change(change);
        notify();
    } catch (...) {
        notifying_ = nested;
        throw;
    }
    notifying_ = nested;
    // Loose nodes were spared while the owner was being told. Only the outermost call runs this
    // empty change, whose clean-up steps then deal with them.
    if (!nested && nodes.HasLooseNodesToReview()) Change([] {});
}

void ModelCore::ReportBlocks(std::span<const NodeId> parents) {
    if (!owner.WantsBlockReports()) return;
    for (const NodeId id : parents) {
        const BrowserNode* parent = nodes.Find(id);
        if (!parent) continue;
        const ChildSourceList ofParent = sources.Of(*parent);
        for (const ChildSource& source : *ofParent) {
            // A report may lead the owner to delete the parent, so its id is checked before the
            // next use.
            if (!nodes.Find(id)) break;
            if (sources.IsReadWithParent(source)) ReportBlock(*parent, source, 1);
        }
    }
}

void ModelCore::ReportBlock(const BrowserNode& parent, const ChildSource& source, int start) const {
    // A group's block is reported under the node above it.
    const BrowserNode& holder = parent.IsGroup() ? *parent.parent : parent;
    owner.ReportFilteredEntity(holder.id, std::wstring(source.name), start, sources.BlockSize());
}

}  // namespace gorq
