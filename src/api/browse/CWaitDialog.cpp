#include "api/browse/CWaitDialog.h"

#include "api/ResourceIds.h"

namespace gorq {

CWaitDialog::CWaitDialog(HWND parent, const std::wstring& title, const std::wstring& message)
    : Dialog(IDD_WAIT) {
    if (!Create(parent)) return;
    SetText(title);
    SetItemText(IDC_WAIT_MESSAGE, message);
    // A parent that somebody else has disabled is theirs to enable.
    if (parent && IsWindowEnabled(parent)) {
        disabled_ = parent;
        EnableWindow(parent, FALSE);
    }
    ShowWindow(Handle(), SW_SHOWNA);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

CWaitDialog::~CWaitDialog() {
    if (disabled_) EnableWindow(disabled_, TRUE);
    Destroy();
}

}  // namespace gorq
