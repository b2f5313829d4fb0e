#pragma once

#include <windows.h>

#include <exception>
#include <type_traits>

namespace kit {

// Carries an HRESULT up to the boundary of a COM method.
class ComError : public std::exception {
public:
    explicit ComError(HRESULT code) noexcept : code_(code) {}

    HRESULT Code() const noexcept { return code_; }
    const char* what() const noexcept override { return "COM error"; }

private:
    HRESULT code_;
};

inline void ThrowIfFailed(HRESULT code) {
    if (FAILED(code)) throw ComError(code);
}

// For use in a catch block: a ComError's code, E_OUTOFMEMORY for a failed allocation, else E_FAIL.
HRESULT CaughtExceptionCode() noexcept;

// The one place where exceptions become HRESULTs. `body` returns an HRESULT, or nothing for S_OK.
template <class Body>
HRESULT ComBoundary(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return CaughtExceptionCode();
    }
}

}  // namespace kit
