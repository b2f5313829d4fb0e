/*
 * Turns the shared query dialog into the one for searches, with its own template, help topic and
 * title. The title is set after the base class's set-up and has a prefix if the filter is active
 * then.
 */
#include "browser/filter/CSearchDialog.h"

#include "browser/filter/FilterController.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ui/Module.h"

namespace gorq {

CSearchDialog::CSearchDialog(FilterController& controller, CriteriaDraft& draft)
    : CQueryBuilderDialog(IDD_SEARCH, L"SearchDlg", controller, draft) {}

void CSearchDialog::SetUp() {
    CQueryBuilderDialog::SetUp();
    const std::wstring prefix = Controller().IsFilterActive() ? kit::LoadText(IDS_FILTER_PREFIX) : L"";
    SetText(prefix + kit::LoadText(IDS_SEARCH_TITLE));
}

void CSearchDialog::OnHelp() {
    constexpr unsigned kHelpContext = 10105;
    Controller().ShowHelp(kHelpContext);
}

}  // namespace gorq
