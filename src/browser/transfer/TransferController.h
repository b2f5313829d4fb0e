#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "browser/model/Component.h"
#include "kit/ole/ComPtr.h"

namespace kit {
class TreeList;
}

namespace gorq {

class BrowserModel;
class CDropTarget;

// Takes the selected instances out of the browser, by a drag or through the clipboard, and hands what is
// dropped or pasted to the owner. None of it changes the model. The browser window owns it.
class TransferController {
public:
    explicit TransferController(BrowserModel& model);
    ~TransferController();

    // Lets the tree's window take drops until RevokeDropTargets, which comes before it is destroyed.
    void RegisterDropTarget(kit::TreeList& tree);
    void RevokeDropTargets();

    // For a mouse that has begun to move with the left button down. Returns when the drag is over.
    void StartDragDrop(HIMAGELIST dragImage, Component component);
    void OnEditCopy();
    void OnEditPaste();

private:
    BrowserModel& model_;
    std::vector<kit::ComPtr<CDropTarget>> dropTargets_;
};

}  // namespace gorq
