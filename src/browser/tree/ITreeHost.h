#pragma once

#include <windows.h>

#include <commctrl.h>

#include "browser/model/Component.h"
#include "browser/model/NodeId.h"

namespace gorq {

// What the trees ask of the browser window, beyond what the model offers.
class ITreeHost {
public:
    virtual void ShowFilterDialog() = 0;
    virtual bool IsFilterActive() const = 0;
    virtual void SetFilterActive(bool active) = 0;
    virtual void ShowProperties(NodeId node) = 0;
    // The user has begun to drag the selection. The image stays the caller's and lives until this returns.
    virtual void StartDragDrop(HIMAGELIST dragImage, Component component) = 0;

protected:
    ~ITreeHost() = default;
};

}  // namespace gorq
