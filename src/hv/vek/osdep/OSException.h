/*
 * Carries an operating system failure as its raw number and a message that the exception owns,
 * while the error code stays generic unless a derived class overrides it.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "hv/vek/AnsiString.h"
#include "hv/vek/exception/Exception.h"

namespace hv::vek::osdep {

// A failure of the operating system, with its number and its message.
class OSException : public exception::Exception {
public:
    OSException() = default;
    OSException(AnsiString message, std::uint32_t osError)
        : message_(std::move(message)), osError_(osError) {}

    // The pointer lasts no longer than this exception object.
    const char* what() const noexcept override { return message_.CStr(); }
    std::int32_t GetErrorCode() const noexcept override { return kGenericErrorCode; }
    virtual std::uint32_t GetOSError() const noexcept { return osError_; }

protected:
    static constexpr const char* kUnknownError = "Unknown error";
    // Also the answer of a derived class that finds no closer code.
    static constexpr std::int32_t kGenericErrorCode = 42;

private:
    AnsiString message_ = kUnknownError;
    std::uint32_t osError_ = 0;
};

}  // namespace hv::vek::osdep
