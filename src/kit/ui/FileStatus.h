#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kit {

// What the file system tells of a file or a folder without opening it.
struct FileStatus {
    std::uint64_t size = 0;
    std::uint64_t lastWriteTime = 0;  // In the units of a FILETIME.
};

// Nothing when the path names no file or folder that can be seen.
inline std::optional<FileStatus> GetFileStatus(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return FileStatus{
        .size = std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
        .lastWriteTime =
            std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime,
    };
}

}  // namespace kit
