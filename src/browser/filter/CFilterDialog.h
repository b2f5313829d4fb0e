#pragma once

#include "browser/filter/CQueryBuilderDialog.h"

namespace gorq {

// Edits the filters, whether they are combined, and the name of their file. It writes no file itself.
class CFilterDialog final : public CQueryBuilderDialog {
public:
    CFilterDialog(FilterController& controller, CriteriaDraft& draft);

protected:
    void SetUp() override;
    void OnHelp() override;
    void OnOK() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void OnLoad();
    void OnNewFileName();
    void ShowFileName() const;
};

}  // namespace gorq
