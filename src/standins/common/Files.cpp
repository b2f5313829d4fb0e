#include "standins/common/Files.h"

#include <windows.h>

#include <memory>

namespace standins {
namespace {

constexpr LONGLONG kLargestFile = 1 << 30;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using File = std::unique_ptr<void, HandleCloser>;

File Open(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition) {
    HANDLE handle = CreateFileW(path, access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool WriteNewFile(const wchar_t* path, std::string_view bytes) {
    const File file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.get());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const wchar_t* path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return std::nullopt;
    return bytes;
}

bool ReadWholeFile(const wchar_t* path, std::string& bytes) {
    const File file =
        Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
        size.QuadPart > kLargestFile) {
        return false;
    }
    bytes.resize(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr)) return false;
    bytes.resize(read);
    return true;
}

bool WriteWholeFile(const wchar_t* path, std::string_view bytes) {
    const std::wstring draft = path + (L"." + std::to_wstring(GetCurrentThreadId())) + L".tmp";
    if (WriteNewFile(draft.c_str(), bytes) && MoveFileExW(draft.c_str(), path, MOVEFILE_REPLACE_EXISTING)) {
        return true;
    }
    DeleteFileW(draft.c_str());
    return false;
}

}  // namespace standins
