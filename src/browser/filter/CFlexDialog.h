#pragma once

#include "kit/ui/ResizableDialog.h"

namespace gorq {

class CFilterFrameWnd;

// What the filter, search and attribute dialogs share: OK, Cancel and Help beside a filter frame that
// grows with the dialog, and a placement that is kept in the application profile.
class CFlexDialog : public kit::ResizableDialog {
protected:
    CFlexDialog(UINT templateId, const wchar_t* profileSection)
        : ResizableDialog(templateId), profileSection_(profileSection) {}

    virtual CFilterFrameWnd& Frame() = 0;
    // The frame exists and the dialog has its smallest size: anchor the other controls and fill everything.
    virtual void SetUp() = 0;
    virtual void OnHelp() = 0;

    bool OnInitDialog() final;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnSize(int width, int height) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RestoreWindowPlacement() const;
    void SaveWindowPlacement() const;

    const wchar_t* profileSection_;
};

}  // namespace gorq
