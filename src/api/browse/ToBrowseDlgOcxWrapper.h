#pragma once

#include "api/HelpCallback.h"
#include "api/browse/CQuorbel.h"
#include "binding/StartCount.h"
#include "kit/ui/Dialog.h"

namespace gorq {

// The browser window: a child dialog around the instance browser control. It moves from one tree node browser
// dialog to the next, and in between waits in the BrowserWindowCache, hidden and without a parent.
class ToBrowseDlgOcxWrapper final : public kit::Dialog {
public:
    // Has no window when the control cannot be created. It starts out between dialogs.
    ToBrowseDlgOcxWrapper();
    ~ToBrowseDlgOcxWrapper() override;

    const CQuorbel& Control() const { return control_; }
    // The starts of the product core that the control holds, as one that embeds our own controls does.
    long CoreStarts() const { return coreStarts_.Starts(); }

    // Appears in a dialog, at the place and tab position of one of its controls.
    void Enter(const kit::Dialog& dialog, int placeId, HelpCallback help);
    void Leave();

private:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(int width, int height) override;

    void OnControlEvent(DISPID event, const kit::EventArguments& arguments) const;
    void OnBrowserHelp(const VARIANT& context) const;
    void OnFilterFile(bool open) const;

    StartOwner coreStarts_;
    CQuorbel control_;
    HelpCallback help_;
};

}  // namespace gorq
