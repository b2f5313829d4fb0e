#pragma once

#include "browser/model/IAXToTreeBrowser.h"
#include "browser/model/NodeId.h"

namespace gorq {

class NodeStore;

// The way from the model and the panes to the owner. Only instance nodes pass: a node of another kind, or
// one that is gone, arrives as null or is not reported. Without an owner nothing happens. Any call may
// change or empty the model before it returns. The model owns the gate.
class OwnerGate {
public:
    explicit OwnerGate(const NodeStore& nodes) : nodes_(nodes) {}

    void SetOwner(IAXToTreeBrowser* owner) { owner_ = owner; }
    // For the calls that name no node; may be null.
    IAXToTreeBrowser* GetOwner() const { return owner_; }

    void ReportFilteredEntity(NodeId node, const std::wstring& name, int start, int count) const;
    bool WantsBlockReports() const { return owner_ && owner_->WantsBlockReports(); }
    // These two say nothing if the owner has meanwhile undone the change.
    void NotifyMarked(NodeId node) const;
    void NotifyUnmarked(NodeId node) const;
    void NotifySelected(NodeId node) const;
    // Also for a node that is gone, since the selection has changed all the same.
    void NotifyDeselected(NodeId node) const;
    // Whether the branch is to open or shut.
    bool NotifyDoubleClick(NodeId node) const;
    void NotifyHelp(unsigned context) const;
    // The panes go through BrowserModel::NotifySelection, which moves the focus and the property list first.
    void NotifyFocus(NodeId node, DWORD keyState, Component component) const;
    void NotifyKeyPressed(NodeId node, short key, DWORD keyState, Component component) const;
    // Whether the menu is to be shown.
    bool NotifyContextMenu(NodeId node, CMenuPointsCore& points, Component component) const;
    void NotifyMenuPointSelected(NodeId node, CMenuPointCore& point, Component component) const;
    void NotifyDrag(CTransportDataCollCore& formats, DWORD keyState, DWORD& effect,
                    Component component) const;
    // These two give the drop effect that the owner chose, by default none.
    DWORD NotifyDragOver(IDataObject* data, NodeId node, DWORD keyState, Component component) const;
    DWORD NotifyDrop(IDataObject* data, NodeId node, DWORD keyState, Component component) const;
    void NotifyCopy(CTransportDataCollCore& formats, Component component) const;
    void NotifyPaste(IDataObject* data, NodeId node, Component component) const;

private:
    const BrowserNode* Gate(NodeId node) const;

    const NodeStore& nodes_;
    IAXToTreeBrowser* owner_ = nullptr;
};

}  // namespace gorq
