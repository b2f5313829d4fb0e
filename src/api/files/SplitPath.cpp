#include "api/files/SplitPath.h"

#include <algorithm>

namespace gorq {
namespace {

size_t After(size_t found) {
    return found == std::wstring_view::npos ? 0 : found + 1;
}

}  // namespace

PathParts SplitPath(std::wstring_view path) {
    const size_t nameStart = std::max(After(path.find(L':')), After(path.find_last_of(L"\\/")));
    const std::wstring_view name = path.substr(nameStart);
    const std::wstring_view extension = name.substr(std::min(name.rfind(L'.'), name.size()));
    return {std::wstring(path.substr(0, nameStart)), std::wstring(name), std::wstring(extension)};
}

}  // namespace gorq
