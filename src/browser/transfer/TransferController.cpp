#include "browser/transfer/TransferController.h"

#include <ole2.h>

#include <memory>
#include <utility>

#include "binding/Exception.h"
#include "browser/model/BrowserModel.h"
#include "browser/transfer/CDropSource.h"
#include "browser/transfer/CDropTarget.h"
#include "data/access/CDataBaseIF.h"
#include "data/exchange/CTransportDataCollCore.h"
#include "data/exchange/CTransportDefaultFormatCore.h"
#include "kit/ui/KeyState.h"

namespace gorq {
namespace {

// The default format with the selected instances in the order of selecting; empty when there are none.
std::unique_ptr<CTransportDataCollCore> CreateTransportDataColl(const BrowserModel& model) {
    auto formats = std::make_unique<CTransportDataCollCore>();
    const int count = model.GetSelectedCount();
    if (count == 0) return formats;
    const auto format = std::make_shared<CTransportDefaultFormatCore>();
    formats->Add(format);
    const auto instances = format->GetInstList();
    for (int index = 0; index < count; ++index) {
        const BrowserNode* node = model.FindNode(model.GetSelectedNode(index));
        const auto object = model.GetDataBase().GetSourceObject(node->instance);
        try {
            if (object) instances->Append(object.Get());
        } catch (const hv::orq::Exception&) {
            // The others still travel.
        }
    }
    return formats;
}

// The data object for the selection, with the formats as `notify` leaves them; null when it leaves none.
template <class Notify>
kit::ComPtr<IDataObject> PackSelection(const BrowserModel& model, const Notify& notify) {
    const auto formats = CreateTransportDataColl(model);
    notify(*formats);
    return formats->IsEmpty() ? nullptr : formats->CreateDataObject();
}

}  // namespace

TransferController::TransferController(BrowserModel& model) : model_(model) {}

TransferController::~TransferController() = default;

void TransferController::RegisterDropTarget(kit::TreeList& tree) {
    dropTargets_.emplace_back(kit::MakeCom<CDropTarget>())->Register(tree, model_.Owner());
}

void TransferController::RevokeDropTargets() {
    for (const auto& target : std::exchange(dropTargets_, {})) target->Revoke();
}

void TransferController::StartDragDrop(HIMAGELIST dragImage, Component component) {
    DWORD allowed = DROPEFFECT_COPY;
    const auto data = PackSelection(model_, [&](CTransportDataCollCore& formats) {
        model_.Owner().NotifyDrag(formats, static_cast<DWORD>(kit::GetKeyStateMask()), allowed, component);
    });
    // If the owner has shown a dialog, the button is up by now, and OLE would drop wherever the mouse is.
    if (!data || !kit::IsKeyDown(VK_LBUTTON)) return;
    DWORD performed = DROPEFFECT_NONE;
    DoDragDrop(data.Get(), kit::MakeCom<CDropSource>(dragImage).Get(), allowed, &performed);
}

void TransferController::OnEditCopy() {
    const auto data = PackSelection(model_, [this](CTransportDataCollCore& formats) {
        model_.Owner().NotifyCopy(formats, kTransferComponent);
    });
    if (data) OleSetClipboard(data.Get());
}

void TransferController::OnEditPaste() {
    kit::ComPtr<IDataObject> data;
    if (FAILED(OleGetClipboard(data.GetAddressOf()))) return;
    model_.Owner().NotifyPaste(data.Get(), model_.GetFocusedNode(), kTransferComponent);
}

}  // namespace gorq
