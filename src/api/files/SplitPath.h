#pragma once

#include <string>
#include <string_view>

namespace gorq {

struct PathParts {
    std::wstring folder;     // With its drive and its closing separator.
    std::wstring fileName;   // With its extension.
    std::wstring extension;  // With its dot.
};

// Splits any text; the file system is not asked.
PathParts SplitPath(std::wstring_view path);

}  // namespace gorq
