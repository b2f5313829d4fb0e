/*
 * Turns a Windows error number into an exception with the system's text and a product code. The
 * message is fetched during construction, while the code is looked up in a table when it is asked
 * for.
 */
#include "hv/vek/osdep/WinError.h"

#include <windows.h>

#include <memory>
#include <string_view>

namespace hv::vek::osdep {
namespace {

struct CodeMapping {
    DWORD osError;
    std::int32_t code;
};

// Several numbers share one code, and a number without an entry gets the generic code.
constexpr CodeMapping kCodes[] = {
    {ERROR_SUCCESS, 0},
    {ERROR_FILE_NOT_FOUND, 7},
    {ERROR_PATH_NOT_FOUND, 7},
    {ERROR_INVALID_DRIVE, 7},
    {ERROR_TOO_MANY_OPEN_FILES, 11},
    {ERROR_ACCESS_DENIED, E_ACCESSDENIED},
    {ERROR_INVALID_HANDLE, 1},
    {ERROR_INVALID_PARAMETER, 1},
    {ERROR_NOT_ENOUGH_MEMORY, 2},
    {ERROR_OUTOFMEMORY, 2},
    {ERROR_BAD_FORMAT, 23},
    {ERROR_CURRENT_DIRECTORY, 8},
    {ERROR_WRITE_PROTECT, 8},
    {ERROR_SHARING_VIOLATION, 8},
    {ERROR_LOCK_VIOLATION, 8},
    {ERROR_BAD_UNIT, 37},
    {ERROR_CRC, -508},
    {ERROR_HANDLE_EOF, 4},
    {ERROR_HANDLE_DISK_FULL, 9},
    {ERROR_FILE_EXISTS, -98},
};

// The first line of the system's message, without its closing period.
AnsiString SystemMessage(DWORD osError, const char* fallback) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    char* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function stores the address of its own block in
    // `buffer`, hence the cast, and LocalFree must release it. A result of 0 means no message.
    if (!FormatMessageA(kFlags, nullptr, osError, 0, reinterpret_cast<char*>(&buffer), 0, nullptr))
        return fallback;
    const std::unique_ptr<char, decltype(&LocalFree)> owner(buffer, &LocalFree);

    std::string_view message(buffer);
    message = message.substr(0, message.find('\r'));
    // "Access is denied." followed by a line break becomes "Access is denied"; a message of a
    // single period is kept.
    if (message.size() > 1 && message.ends_with('.')) message.remove_suffix(1);
    return AnsiString(message);
}

}  // namespace

// The number is read before anything else, since fetching the message may itself change the last
// error.
WinError::WinError() : WinError(GetLastError()) {}

WinError::WinError(std::uint32_t osError) : OSException(SystemMessage(osError, kUnknownError), osError) {}

std::int32_t WinError::GetErrorCode() const noexcept {
    for (const CodeMapping& mapping : kCodes) {
        if (mapping.osError == GetOSError()) return mapping.code;
    }
    return kGenericErrorCode;
}

}  // namespace hv::vek::osdep
