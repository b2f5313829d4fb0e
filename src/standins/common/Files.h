#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins {

// Nothing when the path names no readable file on a disk, or one of more than a gigabyte.
std::optional<std::string> ReadWholeFile(const wchar_t* path);
// The same into a buffer whose memory is used again, so that reading a large file once more touches no new
// pages; false where the other gives nothing.
bool ReadWholeFile(const wchar_t* path, std::string& bytes);

// Replaces the old file only once the new one is complete.
bool WriteWholeFile(const wchar_t* path, std::string_view bytes);

}  // namespace standins
