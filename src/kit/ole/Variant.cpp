#include "kit/ole/Variant.h"

#include <utility>

#include "kit/ole/Bstr.h"
#include "kit/ole/ComError.h"

namespace kit {
namespace {

static_assert(sizeof(Variant) == sizeof(VARIANT));

Variant Coerce(const VARIANT& value, VARTYPE type) {
    Variant result(value);
    if (result.vt != type) ThrowIfFailed(VariantChangeType(&result, &result, 0, type));
    return result;
}

}  // namespace

Variant::Variant(bool value) noexcept : Variant() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(short value) noexcept : Variant() {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(int value) noexcept : Variant(static_cast<long>(value)) {}

Variant::Variant(long value) noexcept : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(unsigned long value) noexcept : Variant() {
    vt = VT_UI4;
    ulVal = value;
}

Variant::Variant(long long value) noexcept : Variant() {
    vt = VT_I8;
    llVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(const wchar_t* text) : Variant(std::wstring_view(text ? text : L"")) {}

Variant::Variant(IUnknown* object) noexcept : Variant() {
    vt = VT_UNKNOWN;
    punkVal = ComPtr<IUnknown>(object).Detach();
}

Variant::Variant(IDispatch* object) noexcept : Variant() {
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant::Variant(const VARIANT& value) : Variant() {
    if (!CanFollow(value)) throw ComError(E_INVALIDARG);
    ThrowIfFailed(VariantCopyInd(this, const_cast<VARIANT*>(&value)));
}

Variant Variant::Reference(VARTYPE type, void* variable) noexcept {
    Variant reference;
    reference.vt = type | VT_BYREF;
    reference.byref = variable;
    return reference;
}

Variant::Variant(const Variant& other) : Variant() {
    ThrowIfFailed(VariantCopy(this, const_cast<Variant*>(&other)));
}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant::~Variant() {
    VariantClear(this);
}

VARIANT* Variant::Receive() noexcept {
    *this = Variant();
    return this;
}

VARIANT Variant::Detach() noexcept {
    return std::exchange<VARIANT>(*this, VARIANT{});
}

bool CanFollow(const VARIANT& value) noexcept {
    if ((value.vt & VT_BYREF) == 0) return true;
    if (!value.byref) return false;
    if (value.vt != (VT_BYREF | VT_VARIANT)) return true;
    const VARIANT& target = *value.pvarVal;
    return target.vt != (VT_BYREF | VT_VARIANT) && CanFollow(target);
}

template <>
bool ValueOf(const VARIANT& value) {
    return Coerce(value, VT_BOOL).boolVal != VARIANT_FALSE;
}

template <>
short ValueOf(const VARIANT& value) {
    return Coerce(value, VT_I2).iVal;
}

template <>
long ValueOf(const VARIANT& value) {
    return Coerce(value, VT_I4).lVal;
}

template <>
int ValueOf(const VARIANT& value) {
    return ValueOf<long>(value);
}

template <>
long long ValueOf(const VARIANT& value) {
    return Coerce(value, VT_I8).llVal;
}

template <>
std::wstring ValueOf(const VARIANT& value) {
    return TextOf(Coerce(value, VT_BSTR).bstrVal);
}

template <>
ComPtr<IUnknown> ValueOf(const VARIANT& value) {
    const Variant direct(value);
    if (direct.vt == VT_EMPTY || direct.vt == VT_NULL) return nullptr;
    if (direct.vt == VT_UNKNOWN) return direct.punkVal;
    if (direct.vt == VT_DISPATCH) return direct.pdispVal;
    throw ComError(DISP_E_TYPEMISMATCH);
}

template <>
Variant ValueOf(const VARIANT& value) {
    return Variant(value);
}

}  // namespace kit
