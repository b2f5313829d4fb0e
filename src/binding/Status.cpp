#include "binding/Status.h"

#include <new>

namespace gorq {
namespace {

void NoteFailure(long* status, hv::orq::ErrorCode code) {
    if (status && *status >= 0) *status = static_cast<long>(code);
}

}  // namespace

bool CheckHandle(const void* object, long* status) noexcept {
    if (!object) NoteFailure(status, hv::orq::ErrorCode::InvalidArgument);
    return object != nullptr;
}

hv::vek::String* CopyString(const hv::vek::String& text, long* status) noexcept {
    try {
        return new hv::vek::String(text);
    } catch (const std::bad_alloc&) {
        NoteFailure(status, hv::orq::ErrorCode::OutOfMemory);
        return nullptr;
    }
}

}  // namespace gorq
