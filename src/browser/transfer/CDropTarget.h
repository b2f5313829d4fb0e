#pragma once

#include <windows.h>

#include <ole2.h>

#include "browser/model/NodeId.h"
#include "kit/ole/ComObject.h"

namespace kit {
class TreeList;
}

namespace gorq {

class OwnerGate;

// Reports what is dragged over a tree, and dropped on it, to the owner, who alone decides on the effect.
// OLE may hold it longer than the tree exists: once revoked, it refuses everything.
class CDropTarget final : public kit::ComObject<IDropTarget> {
public:
    // Becomes the drop target of the tree's window. Tree and owner must last until Revoke.
    void Register(kit::TreeList& tree, const OwnerGate& owner);
    // Comes before the window is destroyed.
    void Revoke();

    STDMETHODIMP DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    STDMETHODIMP DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    STDMETHODIMP DragLeave() override;
    STDMETHODIMP Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    template <class Notify>
    HRESULT Report(POINTL point, DWORD* effect, const Notify& notify);
    NodeId HighlightNodeAt(POINTL point);
    void EndDrag();

    kit::TreeList* tree_ = nullptr;
    const OwnerGate* owner_ = nullptr;
    kit::ComPtr<IDataObject> data_;  // Of the drag that is over the tree.
};

}  // namespace gorq
