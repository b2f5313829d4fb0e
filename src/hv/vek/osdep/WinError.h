#pragma once

#include <cstdint>

#include "hv/vek/osdep/OSException.h"

namespace hv::vek::osdep {

// A Windows error, whose error code is the product's counterpart of its number.
class WinError : public OSException {
public:
    using OSException::OSException;
    // The calling thread's last error, with the system's message for it.
    WinError();

    std::int32_t GetErrorCode() const noexcept override;

private:
    explicit WinError(std::uint32_t osError);
};

}  // namespace hv::vek::osdep
