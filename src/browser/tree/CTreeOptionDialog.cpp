#include "browser/tree/CTreeOptionDialog.h"

#include <commctrl.h>

#include <cwchar>
#include <limits>

#include "browser/model/OwnerGate.h"
#include "browser/tree/ResourceIds.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr unsigned kHelpContext = 10103;
constexpr int kSpinMaximum = 32767;

std::optional<int> ParseLimit(const std::wstring& text) {
    wchar_t* end = nullptr;
    const long long number = std::wcstoll(text.c_str(), &end, 10);
    const bool isWhole =
        text.find_first_not_of(L" \t", static_cast<size_t>(end - text.c_str())) == std::wstring::npos;
    if (!isWhole || number < 1 || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

CTreeOptionDialog::CTreeOptionDialog(MaxData maxData, const OwnerGate& owner)
    : Dialog(IDD_TREE_OPTIONS), maxData_(maxData), owner_(owner) {}

bool CTreeOptionDialog::OnInitDialog() {
    SendMessageW(Item(IDC_TREE_LIMIT_SPIN), UDM_SETRANGE32, 1, kSpinMaximum);
    SetChecked(IDC_TREE_LIMIT_ACTIVE, maxData_.active);
    SetItemText(IDC_TREE_LIMIT, std::to_wstring(maxData_.limit));
    EnableCount();
    return true;
}

void CTreeOptionDialog::EnableCount() {
    const bool active = IsChecked(IDC_TREE_LIMIT_ACTIVE);
    EnableItem(IDC_TREE_LIMIT, active);
    EnableItem(IDC_TREE_LIMIT_SPIN, active);
}

bool CTreeOptionDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_TREE_LIMIT_ACTIVE) {
        EnableCount();
    } else if (id == IDC_TREE_HELP) {
        owner_.NotifyHelp(kHelpContext);
    } else {
        return Dialog::OnCommand(id, code, control);
    }
    return true;
}

void CTreeOptionDialog::OnOK() {
    const std::optional<int> limit = ParseLimit(ItemText(IDC_TREE_LIMIT));
    if (!limit) {
        MessageBoxW(Handle(), kit::LoadText(IDS_TREE_LIMIT_RANGE).c_str(), Text().c_str(),
                    MB_ICONEXCLAMATION);
        // The user must be able to mend the count even while the limit is off.
        EnableItem(IDC_TREE_LIMIT, true);
        FocusItem(IDC_TREE_LIMIT);
        return;
    }
    maxData_ = {IsChecked(IDC_TREE_LIMIT_ACTIVE), *limit};
    End(IDOK);
}

}  // namespace gorq
