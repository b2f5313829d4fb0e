#include "kit/ui/FileDialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>

namespace kit {
namespace {

constexpr size_t kLongestPath = 32767;

const wchar_t* NullIfEmpty(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The platform wants each part ended by a 0 and the list by another, however the text ends.
std::wstring AsFilterList(std::wstring filter) {
    if (filter.empty()) return filter;
    std::ranges::replace(filter, L'|', L'\0');
    filter.append(2, L'\0');
    return filter;
}

DWORD FlagsOf(const FileDialog& dialog) {
    DWORD flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
    if (dialog.mustExist != FileDialog::MustExist::Nothing) flags |= OFN_PATHMUSTEXIST;
    if (dialog.mustExist == FileDialog::MustExist::File) flags |= OFN_FILEMUSTEXIST;
    if (!dialog.okText.empty()) flags |= OFN_ENABLEHOOK;
    return flags;
}

UINT_PTR CALLBACK SetOkText(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return 0;
    const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lParam);
    if (notice->hdr.code == CDN_INITDONE) {
        SendMessageW(GetParent(hook), CDM_SETCONTROLTEXT, IDOK, notice->lpOFN->lCustData);
    }
    return 0;
}

}  // namespace

std::optional<FileDialog::Choice> FileDialog::Show(HWND owner) const {
    const std::wstring filterList = AsFilterList(filter);
    std::wstring path = fileName;
    path.resize(kLongestPath);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner ? owner : GetActiveWindow();
    request.lpstrFilter = NullIfEmpty(filterList);
    request.nFilterIndex = filterIndex;
    request.lpstrFile = path.data();
    request.nMaxFile = static_cast<DWORD>(path.size());
    request.lpstrInitialDir = NullIfEmpty(folder);
    request.lpstrTitle = NullIfEmpty(title);
    request.Flags = FlagsOf(*this);
    request.lpstrDefExt = NullIfEmpty(defaultExtension);
    request.lCustData = reinterpret_cast<LPARAM>(okText.c_str());
    request.lpfnHook = okText.empty() ? nullptr : SetOkText;

    const auto run = kind == Kind::Open ? GetOpenFileNameW : GetSaveFileNameW;
    bool chosen = run(&request);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // The dialog refuses to open on a malformed name, which would look like a cancellation.
        path.front() = L'\0';
        chosen = run(&request);
    }
    if (!chosen) return std::nullopt;
    return Choice{path.substr(0, std::wcslen(path.c_str())), request.nFilterIndex};
}

}  // namespace kit
