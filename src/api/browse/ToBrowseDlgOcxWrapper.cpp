#include "api/browse/ToBrowseDlgOcxWrapper.h"

#include <functional>

#include "api/ResourceIds.h"
#include "api/files/SplitPath.h"
#include "data/config/AppProfile.h"
#include "kit/ui/FileDialog.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"

namespace gorq {

// Not created inside a dialog, whose keep-alive it would inherit and outlive.
ToBrowseDlgOcxWrapper::ToBrowseDlgOcxWrapper() : Dialog(IDD_BROWSER_WINDOW) {
    coreStarts_.Own([this] {
        if (Create(GetDesktopWindow()) && !control_.Window().Handle()) Destroy();
    });
}

ToBrowseDlgOcxWrapper::~ToBrowseDlgOcxWrapper() {
    coreStarts_.Own([this] { Destroy(); });
}

bool ToBrowseDlgOcxWrapper::OnInitDialog() {
    control_.Host(Item(IDC_INSTANCE_BROWSER), std::bind_front(&ToBrowseDlgOcxWrapper::OnControlEvent, this));
    return false;
}

void ToBrowseDlgOcxWrapper::Enter(const kit::Dialog& dialog, int placeId, HelpCallback help) {
    help_ = help;
    SetParent(Handle(), dialog.Handle());
    Enable(true);
    const RECT place = dialog.ItemRect(placeId);
    SetWindowPos(Handle(), dialog.Item(placeId), place.left, place.top, kit::Width(place), kit::Height(place),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void ToBrowseDlgOcxWrapper::Leave() {
    help_ = {};
    Show(false);
    Enable(false);
    SetParent(Handle(), nullptr);
}

void ToBrowseDlgOcxWrapper::OnOK() {
    SendMessageW(GetParent(Handle()), WM_COMMAND, IDOK, 0);
}

void ToBrowseDlgOcxWrapper::OnCancel() {
    SendMessageW(GetParent(Handle()), WM_COMMAND, IDCANCEL, 0);
}

void ToBrowseDlgOcxWrapper::OnSize(int width, int height) {
    control_.Window().Move({0, 0, width, height});
}

void ToBrowseDlgOcxWrapper::OnControlEvent(DISPID event, const kit::EventArguments& arguments) const {
    if (event == CQuorbel::kHelpEvent) OnBrowserHelp(arguments.at(0));
    if (event == CQuorbel::kFilterFileEvent) OnFilterFile(kit::ValueOf<bool>(arguments.at(0)));
}

void ToBrowseDlgOcxWrapper::OnBrowserHelp(const VARIANT& context) const {
    help_(kit::ValueOf<long>(context));
}

void ToBrowseDlgOcxWrapper::OnFilterFile(bool open) const {
    constexpr wchar_t kLastFile[] = L"Filename";
    kit::Profile profile = AppProfile(L"Filter");
    const std::wstring current = control_.GetFilterFileName();
    const PathParts start = SplitPath(current.empty() ? profile.ReadText(kLastFile).value_or(L"") : current);

    const kit::FileDialog dialog = {
        .kind = open ? kit::FileDialog::Kind::Open : kit::FileDialog::Kind::Save,
        .filter = kit::LoadText(IDS_FILTER_PARAMETER_FILES),
        .defaultExtension = L"stp",
        .folder = start.folder,
        .fileName = start.fileName,
    };
    // Cancel leaves the control with the file that it has, and its filter as it is.
    const auto choice = dialog.Show(control_.Window().Handle());
    if (!choice) return;
    profile.WriteText(kLastFile, choice->path);
    control_.SetFilterFileName(choice->path);
}

}  // namespace gorq
