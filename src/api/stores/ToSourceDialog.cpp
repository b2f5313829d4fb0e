#include "api/stores/ToSourceDialog.h"

#include <functional>

#include "api/ResourceIds.h"
#include "api/stores/ParameterEditing.h"
#include "binding/Exception.h"

namespace gorq {

using hv::vek::String;

ToSourceDialog::ToSourceDialog(HelpCallback help) : ResizableDialog(IDD_SOURCE), help_(help) {}

ToSourceDialog::~ToSourceDialog() {
    Destroy();
}

bool ToSourceDialog::OnInitDialog() {
    ResizableDialog::OnInitDialog();
    Anchor(IDC_DATABASE_TREE, Follow::Stretch, Follow::Stretch);
    Anchor(IDOK, Follow::Move, Follow::Fixed);
    Anchor(IDCANCEL, Follow::Move, Follow::Fixed);
    Anchor(IDC_API_HELP, Follow::Move, Follow::Move);
    if (tree_.Host(Item(IDC_DATABASE_TREE), std::bind_front(&ToSourceDialog::OnTreeEvent, this))) return true;
    End(kFailed);
    return false;
}

void ToSourceDialog::OnOK() {
    const CDatabaseTree::Selection selection = tree_.GetSelection();
    if (!selection.name.empty()) {
        ChooseStore(selection.name);
    } else if (!selection.storeType.empty()) {
        ChooseType(selection.storeType);
    }
}

bool ToSourceDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_API_HELP) return ResizableDialog::OnCommand(id, code, control);
    OnHelp();
    return true;
}

void ToSourceDialog::OnHelp() const {
    constexpr long kHelpContext = 10112;
    help_(kHelpContext);
}

void ToSourceDialog::OnTreeEvent(DISPID event, const kit::EventArguments& arguments) {
    const auto text = [&](size_t index) { return kit::ValueOf<std::wstring>(arguments.at(index)); };
    if (event == CDatabaseTree::kStoreChosen) {
        ChooseStore(text(0));
    } else if (event == CDatabaseTree::kTypeChosen) {
        if (text(0).empty()) {
            ChooseStore(text(1));
        } else {
            ChooseType(text(0));
        }
    }
}

void ToSourceDialog::ChooseStore(const std::wstring& name) {
    chosen_ = {.name = String(name)};
    End(IDOK);
}

void ToSourceDialog::ChooseType(const std::wstring& storeType) {
    PlgCfg::StoreDefinition store = {.type = String(storeType)};
    try {
        EditDataStoreParameterImpl(store.type, store.parameter);
    } catch (const hv::orq::Exception&) {
        return;  // The user may choose again.
    }
    chosen_ = store;
    End(IDOK);
}

}  // namespace gorq
