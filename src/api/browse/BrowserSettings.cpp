#include "api/browse/BrowserSettings.h"

#include <algorithm>

#include "api/ResourceIds.h"
#include "api/browse/CQuorbel.h"
#include "api/browse/CWaitDialog.h"
#include "data/config/AppProfile.h"
#include "hv/vek/String.h"
#include "kit/ui/FileStatus.h"
#include "kit/ui/FullPath.h"
#include "kit/ui/IniSection.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr int kNoPosition = -4711;

constexpr wchar_t kFileSection[] = L"Browser";
constexpr wchar_t kProperties[] = L"Properties";
constexpr wchar_t kFilterFileName[] = L"FilterFileName";
constexpr wchar_t kOpenBranches[] = L"OpenBranches";
constexpr wchar_t kFirstVisible[] = L"FirstVisible";

constexpr wchar_t kRegistrySection[] = L"UserAutoSeq";
constexpr wchar_t kRegistryProperties[] = L"BrowserProps";

struct StoredFlag {
    const wchar_t* key;
    CQuorbel::Flag flag;
};

constexpr StoredFlag kFilterActive = {L"FilterActive", CQuorbel::Flag::FilterActive};
constexpr StoredFlag kShowMetaInfo = {L"ShowMetaInfo", CQuorbel::Flag::ShowMetaInfo};
constexpr StoredFlag kShowTypeInfo = {L"ShowTypeInfo", CQuorbel::Flag::ShowTypeInfo};
constexpr StoredFlag kShowValInfo = {L"ShowValInfo", CQuorbel::Flag::ShowValInfo};

void SaveFlags(kit::SettingsSection& section, const CQuorbel& control) {
    for (const StoredFlag& stored : {kFilterActive, kShowMetaInfo, kShowTypeInfo, kShowValInfo}) {
        section.WriteInt(stored.key, control.GetFlag(stored.flag) ? 1 : 0);
    }
}

// Takes the field up to the first separator off the front of `text`, without the white space around it.
std::wstring_view ExtractField(std::wstring_view& text, wchar_t separator) {
    constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";
    std::wstring_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    field.remove_prefix(std::min(field.find_first_not_of(kWhiteSpace), field.size()));
    return field.substr(0, field.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace

std::wstring AttributeFieldsOf(std::wstring_view properties) {
    std::wstring kept;
    for (;;) {
        const std::wstring_view field = ExtractField(properties, L';');
        if (field.empty()) return kept;
        std::wstring_view rest = field;
        if (hv::vek::String(ExtractField(rest, L'=')) == L"attributes") kept.append(field).append(L";");
    }
}

BrowserSettings::BrowserSettings(const std::wstring& file) : file_(kit::FullPath(file.c_str())) {}

std::unique_ptr<kit::SettingsSection> BrowserSettings::PlacementSection() const {
    if (file_.empty()) return std::make_unique<kit::Profile>(AppProfile(L"UserDlg"));
    return std::make_unique<kit::IniSection>(file_, L"Dialog");
}

std::optional<kit::Placement> BrowserSettings::LoadPlacement() const {
    const auto placement = kit::Placement::Read(*PlacementSection(), kNoPosition);
    if (placement.x == kNoPosition && placement.y == kNoPosition) return std::nullopt;
    return placement;
}

void BrowserSettings::SavePlacement(const RECT& window) const {
    kit::Placement::Write(*PlacementSection(), window);
}

void BrowserSettings::LoadSettings(const CQuorbel& control, HWND waitParent) const {
    if (file_.empty()) {
        const auto properties = AppProfile(kRegistrySection).ReadText(kRegistryProperties);
        control.SetProperties(AttributeFieldsOf(properties.value_or(L"")));
    } else if (const auto status = kit::GetFileStatus(file_); status && status->size > 0) {
        LoadFromFile(control, waitParent);
    }
}

void BrowserSettings::LoadFromFile(const CQuorbel& control, HWND waitParent) const {
    const kit::IniSection section(file_, kFileSection);
    const auto loadFlag = [&](const StoredFlag& stored) {
        control.SetFlag(stored.flag, section.ReadInt(stored.key).value_or(0) != 0);
    };
    control.SetProperties(section.ReadText(kProperties).value_or(L""));
    loadFlag(kShowMetaInfo);
    loadFlag(kShowTypeInfo);
    loadFlag(kShowValInfo);
    control.SetFilterFileName(section.ReadText(kFilterFileName).value_or(L""));
    loadFlag(kFilterActive);
    if (const auto branches = section.ReadText(kOpenBranches)) {
        const CWaitDialog wait(waitParent, kit::LoadText(IDS_INSTANCE_BROWSER),
                               kit::LoadText(IDS_RESTORING_BRANCHES));
        control.SetOpenBranches(*branches);
    }
    if (const auto item = section.ReadText(kFirstVisible)) control.SetFirstVisible(*item);
}

void BrowserSettings::LoadProperties(const CQuorbel& control) const {
    if (file_.empty()) return;
    if (const auto properties = kit::IniSection(file_, kFileSection).ReadText(kProperties)) {
        control.SetProperties(*properties);
    }
}

void BrowserSettings::SaveSettings(const CQuorbel& control) const {
    const std::wstring branches = control.GetOpenBranches();
    const std::wstring firstVisible = control.GetFirstVisible();
    const std::wstring properties = control.GetProperties();
    const std::wstring filterFile = control.GetFilterFileName();
    if (file_.empty()) {
        kit::Profile section = AppProfile(kRegistrySection);
        section.WriteText(kRegistryProperties, properties);
        section.WriteText(kFilterFileName, filterFile);
        SaveFlags(section, control);
    } else {
        kit::IniSection section(file_, kFileSection);
        section.WriteText(kProperties, properties);
        section.WriteText(kFilterFileName, filterFile);
        section.WriteText(kOpenBranches, branches);
        section.WriteText(kFirstVisible, firstVisible);
        SaveFlags(section, control);
    }
}

}  // namespace gorq
