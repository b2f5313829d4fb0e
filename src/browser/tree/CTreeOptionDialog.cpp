#include "browser/tree/CTreeOptionDialog.h"

#include "browser/model/OwnerGate.h"
#include "browser/tree/ResourceIds.h"
#include "kit/ui/CountField.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr unsigned kHelpContext = 10103;

}  // namespace

CTreeOptionDialog::CTreeOptionDialog(MaxData maxData, const OwnerGate& owner)
    : Dialog(IDD_TREE_OPTIONS), maxData_(maxData), owner_(owner) {}

bool CTreeOptionDialog::OnInitDialog() {
    kit::SetCountRange(Item(IDC_TREE_LIMIT_SPIN));
    SetChecked(IDC_TREE_LIMIT_ACTIVE, maxData_.active);
    SetItemText(IDC_TREE_LIMIT, std::to_wstring(maxData_.limit));
    EnableCount(maxData_.active);
    return true;
}

void CTreeOptionDialog::EnableCount(bool enable) {
    EnableItem(IDC_TREE_LIMIT, enable);
    EnableItem(IDC_TREE_LIMIT_SPIN, enable);
}

bool CTreeOptionDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_TREE_LIMIT_ACTIVE) {
        EnableCount(IsChecked(IDC_TREE_LIMIT_ACTIVE));
    } else if (id == IDC_TREE_HELP) {
        owner_.NotifyHelp(kHelpContext);
    } else {
        return Dialog::OnCommand(id, code, control);
    }
    return true;
}

void CTreeOptionDialog::OnOK() {
    const std::optional<int> limit = kit::ParseCount(ItemText(IDC_TREE_LIMIT));
    if (!limit) {
        MessageBoxW(Handle(), kit::LoadText(IDS_TREE_LIMIT_RANGE).c_str(), Text().c_str(),
                    MB_ICONEXCLAMATION);
        // The user must be able to mend the count even while the limit is off.
        EnableCount(true);
        FocusItem(IDC_TREE_LIMIT);
        return;
    }
    maxData_ = {IsChecked(IDC_TREE_LIMIT_ACTIVE), *limit};
    End(IDOK);
}

}  // namespace gorq
