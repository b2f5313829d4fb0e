#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins {

// Nothing when the path names no readable file on a disk, or one of more than a gigabyte.
std::optional<std::string> ReadWholeFile(const wchar_t* path);

// Replaces the old file only once the new one is complete.
bool WriteWholeFile(const wchar_t* path, std::string_view bytes);

}  // namespace standins
