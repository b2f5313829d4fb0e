#include "api/stores/ToGetPassword.h"

#include "api/ResourceIds.h"
#include "binding/Exception.h"
#include "kit/ui/Module.h"

namespace gorq {

ToGetPassword::ToGetPassword() : Dialog(IDD_PASSWORD) {}

ToGetPassword::~ToGetPassword() {
    Destroy();
    Wipe();
}

const hv::vek::String& ToGetPassword::PromptPassword() {
    if (DoModal(nullptr) != IDOK) RaiseOrqError(L"Dialog canceled", hv::orq::ErrorCode::Canceled);
    return password_;
}

bool ToGetPassword::OnInitDialog() {
    SetText(kit::LoadText(IDS_ENTER_PASSWORD));
    return true;
}

// Reads straight into the final buffer, so that no temporary holds the password.
void ToGetPassword::OnOK() {
    Wipe();
    password_ = BlanksForInput();
    if (!password_.IsEmpty()) {
        GetDlgItemTextW(Handle(), IDC_PASSWORD, &password_[0], static_cast<int>(password_.Length()) + 1);
    }
    End(IDOK);
}

// The edit control would free its buffer as it is.
void ToGetPassword::OnDestroy() {
    SetItemText(IDC_PASSWORD, BlanksForInput());
}

std::wstring ToGetPassword::BlanksForInput() const {
    return std::wstring(static_cast<size_t>(GetWindowTextLengthW(Item(IDC_PASSWORD))), L' ');
}

void ToGetPassword::Wipe() {
    if (!password_.IsEmpty()) SecureZeroMemory(&password_[0], password_.Length() * sizeof(wchar_t));
}

}  // namespace gorq
