#pragma once

#include "hv/vek/String.h"
#include "kit/ui/Dialog.h"

namespace gorq {

// Asks for a password. It keeps the only copy, and wipes that when it is destroyed.
class ToGetPassword final : public kit::Dialog {
public:
    ToGetPassword();
    ~ToGetPassword() override;

    // Runs the dialog; raises Canceled unless it ends with OK.
    const hv::vek::String& PromptPassword();

private:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

    std::wstring BlanksForInput() const;
    void Wipe();

    hv::vek::String password_;
};

}  // namespace gorq
