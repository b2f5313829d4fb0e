#include "support/WindowSearch.h"

#include <iterator>

namespace gorq::test {
namespace {

struct Search {
    std::wstring className;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<Search*>(param);
    if (IsWindowVisible(window) && lstrcmpiW(ClassName(window).c_str(), search.className.c_str()) == 0) {
        search.found.push_back(window);
    }
    return TRUE;
}

}  // namespace

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

bool IsDialog(HWND window) {
    return window && ClassName(window) == kDialogClass;
}

std::vector<HWND> VisiblePopups(const std::wstring& className) {
    Search search = {className, {}};
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> VisibleDescendants(HWND parent, const std::wstring& className) {
    Search search = {className, {}};
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace gorq::test
