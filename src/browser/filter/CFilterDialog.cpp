/*
 * Adds a combine check box and buttons for loading and naming a filter file to the query builder.
 * SetUp and a successful load copy the draft's combine flag into the check box, and OnOK copies it
 * back. Commands other than those of the two buttons go to the base class.
 */
#include "browser/filter/CFilterDialog.h"

#include "browser/filter/FilterController.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ui/Module.h"

namespace gorq {

CFilterDialog::CFilterDialog(FilterController& controller, CriteriaDraft& draft)
    : CQueryBuilderDialog(IDD_FILTER, L"FilterDlg", controller, draft) {}

void CFilterDialog::SetUp() {
    CQueryBuilderDialog::SetUp();
    Anchor(IDC_COMBINE, Follow::Fixed, Follow::Move);
    Anchor(IDC_FILTER_FILE_GROUP, Follow::Stretch, Follow::Move);
    Anchor(IDC_FILTER_FILE, Follow::Stretch, Follow::Move);
    Anchor(IDC_LOAD_FILTER_FILE, Follow::Fixed, Follow::Move);
    Anchor(IDC_NEW_FILTER_FILE, Follow::Move, Follow::Move);
    SetText(kit::LoadText(IDS_FILTER_TITLE));
    SetChecked(IDC_COMBINE, Draft().IsCombined());
    ShowFileName();
}

void CFilterDialog::ShowFileName() const {
    SetItemText(IDC_FILTER_FILE, Controller().GetFilterFileName());
}

void CFilterDialog::OnHelp() {
    constexpr unsigned kHelpContext = 10104;
    Controller().ShowHelp(kHelpContext);
}

void CFilterDialog::OnOK() {
    // Before the base class, so that whatever it does with the draft includes the flag.
    Draft().SetCombined(IsChecked(IDC_COMBINE));
    CQueryBuilderDialog::OnOK();
}

void CFilterDialog::OnLoad() {
    // Ends an edit in progress first, so that it cannot land in the draft just loaded.
    EndEdit();
    if (Controller().AskAndLoadInto(Draft(), Handle())) {
        RefreshDialog();
        // Without this the box would still show the former flag, and OnOK would write that over
        // the loaded one.
        SetChecked(IDC_COMBINE, Draft().IsCombined());
    }
    // Outside the condition, so the name is read afresh even when nothing was loaded.
    ShowFileName();
}

void CFilterDialog::OnNewFileName() {
    EndEdit();
    Controller().AskFilterFileName(false, Handle());
    ShowFileName();
}

bool CFilterDialog::OnCommand(UINT id, UINT code, HWND control) {
    switch (id) {
        case IDC_LOAD_FILTER_FILE:
            OnLoad();
            return true;
        case IDC_NEW_FILTER_FILE:
            OnNewFileName();
            return true;
        default:
            return CQueryBuilderDialog::OnCommand(id, code, control);
    }
}

}  // namespace gorq
