#include "api/files/FileNames.h"

#include <algorithm>
#include <cwchar>

#include "api/files/SplitPath.h"
#include "binding/Exception.h"
#include "data/config/AppProfile.h"
#include "kit/ui/FileDialog.h"
#include "product/definitions/StoreDefinitions.h"

namespace gorq {
namespace {

using hv::orq::ErrorCode;
using hv::vek::String;
using kit::FileDialog;

constexpr wchar_t kPathName[] = L"PathName";
constexpr wchar_t kFileName[] = L"FileName";
constexpr wchar_t kIndex[] = L"Index";

PathParts LastFolder(const kit::Profile& profile) {
    const auto folder = profile.ReadText(kPathName);
    return {.folder = folder ? *folder : std::wstring(qlm::PluginConfig().GetDataFolder())};
}

unsigned long LastFilterIndex(const kit::Profile& profile) {
    return std::max(1L, std::wcstol(profile.ReadText(kIndex).value_or(L"").c_str(), nullptr, 10));
}

void Remember(kit::Profile& profile, const FileDialog::Choice& choice) {
    const PathParts parts = SplitPath(choice.path);
    profile.WriteText(kPathName, parts.folder);
    profile.WriteText(kFileName, parts.fileName);
    profile.WriteText(kIndex, std::to_wstring(choice.filterIndex));
}

}  // namespace

String GetFilenameImpl(const String& defaultFile, unsigned long& filterIndex, const String& storeType,
                       const String& title, const String& filter, const String& defaultExtension,
                       const String& currentValue, hv::orq::tDialogType dialogType) {
    const bool open = dialogType == hv::orq::eOpenDialog;
    if (!open && dialogType != hv::orq::eSaveDialog) {
        RaiseOrqError(L"undefined dialog Type", ErrorCode::UndefinedDialogType);
    }
    kit::Profile profile =
        AppProfile(std::wstring(L"PluginFileDialog") + (open ? L"Open" : L"Save") + storeType.CStr());
    const PathParts start = currentValue.IsEmpty() ? LastFolder(profile) : SplitPath(defaultFile);
    if (filterIndex == 0) filterIndex = LastFilterIndex(profile);

    const FileDialog dialog = {
        .kind = open ? FileDialog::Kind::Open : FileDialog::Kind::Save,
        .mustExist = open ? FileDialog::MustExist::File : FileDialog::MustExist::Folder,
        .title = title.CStr(),
        .filter = filter.CStr(),
        .filterIndex = filterIndex,
        .defaultExtension = defaultExtension.CStr(),
        .folder = start.folder,
        .fileName = start.fileName,
    };
    const auto choice = dialog.Show(nullptr);
    if (!choice) RaiseOrqError(L"Filename dialog canceled", ErrorCode::Canceled);
    filterIndex = choice->filterIndex;
    Remember(profile, *choice);
    return String(choice->path);
}

}  // namespace gorq
