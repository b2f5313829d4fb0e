#pragma once

#include "data/config/ITNBConfig.h"
#include "kit/ui/Dialog.h"

namespace gorq {

class OwnerGate;

// The "Browser settings" dialog: edits the limit on the children shown per level. It lives for one run.
class CTreeOptionDialog : public kit::Dialog {
public:
    CTreeOptionDialog(MaxData maxData, const OwnerGate& owner);

    // What the user accepted.
    MaxData GetMaxData() const { return maxData_; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    // The count and its spin control.
    void EnableCount(bool enable);

    MaxData maxData_;
    const OwnerGate& owner_;
};

}  // namespace gorq
