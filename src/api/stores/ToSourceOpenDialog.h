#pragma once

#include <string>

#include "api/stores/cSourceOpenDialogOcx.h"
#include "kit/ui/Dialog.h"
#include "product/definitions/iSourceManager.h"

namespace gorq {

// Edits a data-store parameter in the plug-in control of its store type, and takes the size that this wants.
class ToSourceOpenDialog final : public kit::Dialog {
public:
    ToSourceOpenDialog(std::wstring title, PlgCfg::PluginConfiguration plugin, std::wstring data);
    ~ToSourceOpenDialog() override;

    // After the dialog has ended with OK: the control's text.
    const std::wstring& Data() const { return data_; }

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnHelp() const;

    SIZE GrowthFor(SIZE wanted) const;
    void Grow(SIZE growth) const;

    std::wstring title_;
    PlgCfg::PluginConfiguration plugin_;
    std::wstring data_;
    cSourceOpenDialogOcx control_;
};

}  // namespace gorq
