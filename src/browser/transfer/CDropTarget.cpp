#include "browser/transfer/CDropTarget.h"

#include "browser/model/OwnerGate.h"
#include "browser/tree/ItemKeys.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/TreeList.h"

namespace gorq {
void CDropTarget::Register(kit::TreeList& tree, const OwnerGate& owner) {
    if (FAILED(RegisterDragDrop(tree.Handle(), this))) return;
    tree_ = &tree;
    owner_ = &owner;
}

void CDropTarget::Revoke() {
    if (!tree_) return;
    RevokeDragDrop(tree_->Handle());
    EndDrag();
    tree_ = nullptr;
    owner_ = nullptr;
}

// No window message is being handled when another window's drag calls in, so the control that owns the tree
// is kept alive here.
template <class Notify>
HRESULT CDropTarget::Report(POINTL point, DWORD* effect, const Notify& notify) {
    if (!effect) return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    if (!tree_) return S_OK;
    return Guarded([&] {
        const kit::ComPtr<IUnknown> control(tree_->KeepAlive());
        *effect = notify(HighlightNodeAt(point));
    });
}

STDMETHODIMP CDropTarget::DragEnter(IDataObject* data, DWORD /*keyState*/, POINTL /*point*/,
                                    DWORD* /*effect*/) {
    if (tree_) data_ = data;
    return S_OK;
}

STDMETHODIMP CDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
    const kit::ComPtr<IDataObject> data = data_;  // The owner may have this target revoked.
    return Report(point, effect, [&](NodeId node) {
        return owner_->NotifyDragOver(data.Get(), node, keyState, kTransferComponent);
    });
}

STDMETHODIMP CDropTarget::DragLeave() {
    return Guarded([this] { EndDrag(); });
}

STDMETHODIMP CDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    return Report(point, effect, [&](NodeId node) {
        const DWORD chosen = owner_->NotifyDrop(data, node, keyState, kTransferComponent);
        EndDrag();
        return chosen;
    });
}

NodeId CDropTarget::HighlightNodeAt(POINTL point) {
    const kit::ItemKey item =
        tree_->HitTest(kit::MapPoint(nullptr, tree_->Handle(), {point.x, point.y})).ItemProper();
    if (item != kit::kNoItem) tree_->SetDropHighlight(item);
    return ToNode(item);
}

void CDropTarget::EndDrag() {
    if (tree_) tree_->SetDropHighlight(kit::kNoItem);
    data_.Reset();
}

}  // namespace gorq
