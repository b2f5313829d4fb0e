/*
 * Passes events to the owner, if there is one, and turns node ids into node pointers on the way.
 * Gate does the translation and yields null for whatever is not a living instance node. Some calls
 * hand that null on, while those that pass the node by reference are left out. Answers come back
 * through local variables whose initial values serve as the default when no owner is asked.
 */
#include "browser/model/OwnerGate.h"

#include <ole2.h>

#include "browser/model/NodeStore.h"

namespace gorq {

void OwnerGate::ReportFilteredEntity(NodeId node, const std::wstring& name, int start, int count) const {
    if (owner_) owner_->ReportFilteredEntity(Gate(node), name, start, count);
}

// Without an owner, or on a node that is not an instance, the answer stays true, so the branch
// still opens or shuts.
bool OwnerGate::NotifyDoubleClick(NodeId node) const {
    bool openBranch = true;
    const BrowserNode* instance = Gate(node);
    if (owner_ && instance) owner_->NotifyDoubleClick(*instance, openBranch);
    return openBranch;
}

void OwnerGate::NotifyHelp(unsigned context) const {
    if (owner_) owner_->NotifyHelp(context);
}

void OwnerGate::NotifyFocus(NodeId node, DWORD keyState, Component component) const {
    if (owner_) owner_->NotifyFocus(Gate(node), keyState, component);
}

void OwnerGate::NotifyKeyPressed(NodeId node, short key, DWORD keyState, Component component) const {
    if (owner_) owner_->NotifyKeyPressed(Gate(node), key, keyState, component);
}

bool OwnerGate::NotifyContextMenu(NodeId node, CMenuPointsCore& points, Component component) const {
    // The menu is shown unless the owner objects.
    bool showMenu = true;
    if (owner_) owner_->NotifyContextMenu(Gate(node), points, showMenu, component);
    return showMenu;
}

void OwnerGate::NotifyMenuPointSelected(NodeId node, CMenuPointCore& point, Component component) const {
    if (owner_) owner_->NotifyMenuPointSelected(Gate(node), point, component);
}

void OwnerGate::NotifyDrag(CTransportDataCollCore& formats, DWORD keyState, DWORD& effect,
                           Component component) const {
    if (owner_) owner_->NotifyDrag(formats, keyState, effect, component);
}

DWORD OwnerGate::NotifyDragOver(IDataObject* data, NodeId node, DWORD keyState, Component component) const {
    DWORD effect = DROPEFFECT_NONE;
    bool openBranch = false;
    if (owner_) owner_->NotifyDragOver(data, Gate(node), keyState, effect, openBranch, component);
    return effect;
}

DWORD OwnerGate::NotifyDrop(IDataObject* data, NodeId node, DWORD keyState, Component component) const {
    DWORD effect = DROPEFFECT_NONE;
    if (owner_) owner_->NotifyDrop(data, Gate(node), keyState, effect, component);
    return effect;
}

void OwnerGate::NotifyCopy(CTransportDataCollCore& formats, Component component) const {
    if (owner_) owner_->NotifyCopy(formats, component);
}

void OwnerGate::NotifyPaste(IDataObject* data, NodeId node, Component component) const {
    if (owner_) owner_->NotifyPaste(data, Gate(node), component);
}

void OwnerGate::NotifyMarked(NodeId node) const {
    const BrowserNode* instance = Gate(node);
    // The state is read at the moment of the call, since an earlier notification may have let the
    // owner change the mark again.
    if (owner_ && instance && instance->IsMarked()) owner_->NotifyMarked(*instance);
}

void OwnerGate::NotifyUnmarked(NodeId node) const {
    const BrowserNode* instance = Gate(node);
    if (owner_ && instance && !instance->IsMarked()) owner_->NotifyUnmarked(*instance);
}

void OwnerGate::NotifySelected(NodeId node) const {
    if (const BrowserNode* instance = Gate(node); owner_ && instance) owner_->NotifySelected(*instance);
}

void OwnerGate::NotifyDeselected(NodeId node) const {
    // Unlike NotifySelected, this passes null on.
    if (owner_) owner_->NotifyDeselected(Gate(node));
}

const BrowserNode* OwnerGate::Gate(NodeId node) const {
    // Looked up afresh for each call, because the owner may have deleted the node during an
    // earlier one. For that reason the pointer must not be used after the owner returns.
    const BrowserNode* found = nodes_.Find(node);
    return found && found->IsInstance() ? found : nullptr;
}

}  // namespace gorq
