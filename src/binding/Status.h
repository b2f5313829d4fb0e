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

// False for a null object, which is an invalid argument unless the status holds a failure already.
bool CheckHandle(const void* object, long* status) noexcept;

// CallWithStatus for a function that works on an object, which is checked first.
//
//     return CallWithStatus(dragDrop, status, [&] { return dragDrop->ContainsORQFormat(dataObject); });
template <class Body>
std::invoke_result_t<Body&> CallWithStatus(const void* object, long* status, Body body) {
    return CheckHandle(object, status) ? CallWithStatus(status, body) : std::invoke_result_t<Body&>();
}

// A string result, which the host deletes. When memory is short it is null, and the status says so.
hv::vek::String* CopyString(const hv::vek::String& text, long* status) noexcept;

}  // namespace gorq
