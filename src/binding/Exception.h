#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "hv/vek/String.h"

namespace hv::orq {

// The codes that gorq.dll raises. The product's other libraries have more, all negative.
enum class ErrorCode : long {
    OutOfMemory = -800,
    UndefinedDialogType = -1001,
    XmlWriterFailed = -1004,
    NoInstList = -1005,
    InvalidArgument = -1010,
    InvalidStore = -1011,
    Canceled = -3001,
    UnexpectedDialogResult = -3002,
    PluginReturnedNothing = -3100,
    BrowserFailed = -4100,
    ConfigurationRefused = -4113,
    StoreNotFound = -4125,
};

// What the hv::orq functions and the product core throw. It does not derive from std::exception.
class Exception {
public:
    Exception(long code, vek::String text) : code_(code), text_(std::move(text)) {}
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception() = default;

    long GetCode() const noexcept { return code_; }
    // "(line): message"
    const vek::String& GetText() const noexcept { return text_; }

private:
    long code_;
    vek::String text_;
};

// Throws an Exception whose text names the caller's line.
[[noreturn]] inline void RaiseOrqError(std::wstring_view message, ErrorCode code,
                                       int line = __builtin_LINE()) {
    vek::String text(L"(" + std::to_wstring(line) + L"): ");
    text += message;
    throw Exception(static_cast<long>(code), std::move(text));
}

// Gives the pointer back, unless it is null.
template <class T>
T* RaiseIfNull(T* pointer, std::wstring_view message, ErrorCode code, int line = __builtin_LINE()) {
    if (!pointer) RaiseOrqError(message, code, line);
    return pointer;
}

}  // namespace hv::orq
