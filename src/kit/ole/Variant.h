#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <string_view>

#include "kit/ole/ComPtr.h"

namespace kit {

// Owns a VARIANT and adds nothing to its layout, so an array of these is an array of VARIANTs.
// Copies are deep. Failures are thrown as ComError.
class Variant : public VARIANT {
public:
    Variant() noexcept : VARIANT{} {}
    explicit Variant(bool value) noexcept;           // VT_BOOL
    explicit Variant(short value) noexcept;          // VT_I2
    explicit Variant(int value) noexcept;            // VT_I4
    explicit Variant(long value) noexcept;           // VT_I4
    explicit Variant(unsigned long value) noexcept;  // VT_UI4
    explicit Variant(long long value) noexcept;      // VT_I8
    explicit Variant(std::wstring_view text);        // VT_BSTR
    explicit Variant(const wchar_t* text);           // VT_BSTR; null is the empty text
    explicit Variant(IUnknown* object) noexcept;     // VT_UNKNOWN, with a new reference
    explicit Variant(IDispatch* object) noexcept;    // VT_DISPATCH, with a new reference
    explicit Variant(const void*) = delete;          // would otherwise pass for a bool

    // A copy of the value; a reference is followed, so the copy depends on nothing. A value whose references
    // cannot be followed (see CanFollow) is refused with E_INVALIDARG.
    explicit Variant(const VARIANT& value);

    // Refers to the caller's variable, whose type is `type`: VT_BYREF is added.
    static Variant Reference(VARTYPE type, void* variable) noexcept;

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    // Clears the value and gives the place for an out-parameter.
    VARIANT* Receive() noexcept;

    // Hands the value over to the caller.
    VARIANT Detach() noexcept;
};

// Whether the references that a value from outside holds may be followed: none is null, and a variant by
// reference refers to no other one by reference. Automation's copies and conversions follow them unchecked.
bool CanFollow(const VARIANT& value) noexcept;

// The value as a T, coerced by automation's rules; references are followed. Throws ComError, usually with
// DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW. An empty or null variant counts as a null object.
template <class T>
T ValueOf(const VARIANT& value) = delete;

template <>
bool ValueOf(const VARIANT& value);
template <>
short ValueOf(const VARIANT& value);
template <>
int ValueOf(const VARIANT& value);
template <>
long ValueOf(const VARIANT& value);
template <>
long long ValueOf(const VARIANT& value);
template <>
std::wstring ValueOf(const VARIANT& value);
template <>
ComPtr<IUnknown> ValueOf(const VARIANT& value);
template <>
Variant ValueOf(const VARIANT& value);

}  // namespace kit
