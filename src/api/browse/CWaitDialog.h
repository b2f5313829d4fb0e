#pragma once

#include <string>

#include "kit/ui/Dialog.h"

namespace gorq {

// Tells the user, for as long as it lives, that something slow is going on over `parent`, which takes no
// input meanwhile. Without a parent it is centred on the screen.
class CWaitDialog final : private kit::Dialog {
public:
    CWaitDialog(HWND parent, const std::wstring& title, const std::wstring& message);
    ~CWaitDialog() override;

private:
    void OnOK() override {}
    void OnCancel() override {}

    HWND disabled_ = nullptr;
};

}  // namespace gorq
