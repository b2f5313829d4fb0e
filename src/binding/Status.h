#pragma once

#include <type_traits>

#include "binding/Exception.h"
#include "hv/vek/String.h"

// The convention of the plain exported functions, whose last argument points to a status.
namespace gorq {

// Runs `body`, unless the status is null or negative already. An hv::orq::Exception leaves its code in the
// status; other exceptions pass. The result is zero whenever the body does not give one.
//
//     return CallWithStatus(status, [&] { return hv::orq::ContainsORQFormat(dataObject); });
template <class Body>
std::invoke_result_t<Body&> CallWithStatus(long* status, Body body) {
    if (status && *status >= 0) {
        try {
            return body();
        } catch (const hv::orq::Exception& error) {
            *status = error.GetCode();
        }
    }
    return std::invoke_result_t<Body&>();
}

// The same for a function that works on an object: a null `object` is an invalid argument.
//
//     return CallWithStatus(dragDrop, status, [&] { return dragDrop->ContainsORQFormat(dataObject); });
template <class Body>
std::invoke_result_t<Body&> CallWithStatus(const void* object, long* status, Body body) {
    return CallWithStatus(status, [&] {
        hv::orq::RaiseIfNull(object, L"", hv::orq::ErrorCode::InvalidArgument);
        return body();
    });
}

// A string result, which the host deletes. When memory is short it is null, and the status says so.
hv::vek::String* CopyString(const hv::vek::String& text, long* status) noexcept;

}  // namespace gorq
