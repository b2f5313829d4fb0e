#include "api/files/Help.h"

#include <htmlhelp.h>

#include "api/files/SplitPath.h"
#include "binding/BinDir.h"
#include "kit/ui/FileStatus.h"

namespace gorq {
namespace {

std::wstring StoreDefinitionLibraryFolder() {
    constexpr DWORD kLongestPath = 1000;
    const HMODULE library = GetModuleHandleW(L"qlm.dll");
    if (!library) return {};
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(library, path.data(), kLongestPath));
    return SplitPath(path).folder;
}

const std::wstring& GetInstallDir() {
    static const std::wstring folder = [] {
        const hv::vek::String registered = GetBinDir();
        return registered.IsEmpty() ? StoreDefinitionLibraryFolder() : std::wstring(registered);
    }();
    return folder;
}

void ShowWinHelp(HWND window, const std::wstring& file, unsigned long context) {
    const std::wstring path = kit::GetFileStatus(file) ? file : GetInstallDir() + file;
    WinHelpW(window, path.c_str(), context != 0 ? HELP_CONTEXT : HELP_INDEX, context);
}

void ShowHtmlHelp(HWND window, const std::wstring& topic) {
    // Never unloaded: the viewer's windows outlive the call.
    static const HMODULE viewer = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!viewer) return;
    if (auto* entry = reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpW"))) {
        reinterpret_cast<decltype(&HtmlHelpW)>(entry)(window, LocateHelpTopic(topic).c_str(),
                                                      HH_DISPLAY_TOPIC, 0);
    }
}

}  // namespace

std::wstring LocateHelpTopic(const std::wstring& topic) {
    const size_t fileEnd = topic.find(L"::");
    if (fileEnd == std::wstring::npos || kit::GetFileStatus(topic.substr(0, fileEnd))) return topic;
    return GetInstallDir() + topic;
}

bool ShowHelpImpl(HWND window, const std::wstring& file, unsigned long context) {
    if (file.empty()) return false;
    try {
        if (hv::vek::String(SplitPath(file).extension) == L".hlp") {
            ShowWinHelp(window, file, context);
        } else {
            ShowHtmlHelp(window, file);
        }
    } catch (...) {
        // Help that cannot be shown must not break off what the user is doing.
    }
    return true;
}

}  // namespace gorq
