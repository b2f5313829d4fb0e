#include "api/stores/ToSourceOpenDialog.h"

#include <algorithm>
#include <utility>

#include "api/ResourceIds.h"
#include "api/files/Help.h"
#include "kit/ui/Geometry.h"

namespace gorq {

ToSourceOpenDialog::ToSourceOpenDialog(std::wstring title, PlgCfg::PluginConfiguration plugin,
                                       std::wstring data)
    : Dialog(IDD_SOURCE_OPEN), title_(std::move(title)), plugin_(std::move(plugin)), data_(std::move(data)) {}

ToSourceOpenDialog::~ToSourceOpenDialog() {
    Destroy();
}

bool ToSourceOpenDialog::OnInitDialog() {
    SetText(title_);
    if (!control_.Host(Item(IDC_SOURCE_PLUGIN), plugin_.controlClass)) return true;
    if (!data_.empty()) control_.SetData(data_);
    if (const auto wanted = control_.GetSize()) Grow(GrowthFor(*wanted));
    FocusItem(IDC_SOURCE_PLUGIN);
    return false;
}

// The wanted size gets the column of buttons, with a margin on each side, to its right, and a margin below.
SIZE ToSourceOpenDialog::GrowthFor(SIZE wanted) const {
    const RECT client = ClientRect();
    const RECT window = kit::MapRect(nullptr, Handle(), ScreenRect());
    const RECT help = ItemRect(IDC_API_HELP);
    const LONG width = wanted.cx - client.right + (window.right - help.right) + (window.right - help.left);
    const LONG height = wanted.cy - client.bottom + (window.bottom - help.bottom);

    // However low the control is, Help must not climb onto Cancel.
    const RECT cancel = ItemRect(IDCANCEL);
    const LONG gap = cancel.top - ItemRect(IDOK).bottom;
    return {width, std::max(height, cancel.bottom + gap - help.top)};
}

void ToSourceOpenDialog::Grow(SIZE growth) const {
    const RECT window = ScreenRect();
    Move({window.left, window.top, window.right + growth.cx, window.bottom + growth.cy});
    CenterOnOwner();

    const RECT client = ClientRect();
    MoveWindow(Item(IDC_SOURCE_PLUGIN), 0, 0, client.right, client.bottom, TRUE);
    for (const int id : {IDOK, IDCANCEL, IDC_API_HELP}) {
        const RECT button = ItemRect(id);
        MoveWindow(Item(id), button.left + growth.cx, button.top + (id == IDC_API_HELP ? growth.cy : 0),
                   kit::Width(button), kit::Height(button), TRUE);
    }
}

void ToSourceOpenDialog::OnOK() {
    data_ = control_.GetData();
    if (!data_.empty()) End(IDOK);
}

bool ToSourceOpenDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_API_HELP) return Dialog::OnCommand(id, code, control);
    OnHelp();
    return true;
}

void ToSourceOpenDialog::OnHelp() const {
    ShowHelpImpl(Handle(), plugin_.helpFile.CStr(), plugin_.helpContext);
}

}  // namespace gorq
