#include "binding/Status.h"

#include <new>

namespace gorq {

hv::vek::String* CopyString(const hv::vek::String& text, long* status) noexcept {
    try {
        return new hv::vek::String(text);
    } catch (const std::bad_alloc&) {
        if (*status >= 0) *status = static_cast<long>(hv::orq::ErrorCode::OutOfMemory);
        return nullptr;
    }
}

}  // namespace gorq
