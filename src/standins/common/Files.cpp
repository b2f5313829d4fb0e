#include "standins/common/Files.h"

#include <windows.h>

#include <memory>
#include <string>

namespace standins {
namespace {

constexpr LONGLONG kLargestFile = 1 << 30;
constexpr int kDraftNames = 100;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using File = std::unique_ptr<void, HandleCloser>;

File Open(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition) {
    HANDLE handle = CreateFileW(path, access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file);
}

// A file beside the one to be written that nobody else can own: it is created new, and under another name
// when a file of this one is there already.
File CreateDraft(const std::wstring& path, std::wstring& draft) {
    const std::wstring stem = path + L"." + std::to_wstring(GetCurrentThreadId());
    for (int attempt = 0; attempt < kDraftNames; ++attempt) {
        draft = stem + (attempt == 0 ? std::wstring() : L"-" + std::to_wstring(attempt)) + L".tmp";
        File file = Open(draft.c_str(), GENERIC_WRITE, 0, CREATE_NEW);
        const DWORD error = GetLastError();
        if (file || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) return file;
    }
    return nullptr;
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
    std::wstring draft;
    File file = CreateDraft(path, draft);
    if (!file) return false;
    const bool complete = WriteAll(file.get(), bytes);
    file.reset();
    if (complete && MoveFileExW(draft.c_str(), path, MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(draft.c_str());
    return false;
}

}  // namespace standins
