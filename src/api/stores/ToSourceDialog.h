#pragma once

#include "api/HelpCallback.h"
#include "api/stores/CDatabaseTree.h"
#include "kit/ui/ResizableDialog.h"
#include "product/definitions/iSourceManager.h"

namespace gorq {

// The data storage manager: the user picks a defined store, or a store type whose parameter is then edited.
// It ends with kFailed when the data-store tree control cannot be created.
class ToSourceDialog final : public kit::ResizableDialog {
public:
    explicit ToSourceDialog(HelpCallback help);
    ~ToSourceDialog() override;

    // After the dialog has ended with OK: either a name, or a type and a parameter.
    const PlgCfg::StoreDefinition& Chosen() const { return chosen_; }

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnHelp() const;

    void OnTreeEvent(DISPID event, const kit::EventArguments& arguments);
    void ChooseStore(const std::wstring& name);
    void ChooseType(const std::wstring& storeType);

    HelpCallback help_;
    CDatabaseTree tree_;
    PlgCfg::StoreDefinition chosen_;
};

}  // namespace gorq
