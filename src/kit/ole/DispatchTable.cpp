#include "kit/ole/DispatchTable.h"

#include <algorithm>

namespace kit {
namespace {

bool IsSameName(const wchar_t* left, const wchar_t* right) {
    return CompareStringOrdinal(left, -1, right, -1, TRUE) == CSTR_EQUAL;
}

// The value of a put is the only argument that may be named.
bool HasOtherNamedArguments(const DISPPARAMS& parameters, bool isPut) {
    if (parameters.cNamedArgs == 0) return false;
    return !isPut || parameters.cNamedArgs > 1 || parameters.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT;
}

}  // namespace

void VariantRef::Set(Variant value) const {
    if (target_->vt == (VT_BYREF | VT_I4)) {
        *target_->plVal = ValueOf<long>(value);
        return;
    }
    ThrowIfFailed(VariantClear(target_->pvarVal));
    *target_->pvarVal = value.Detach();
}

bool DispatchArguments::IsMissing(UINT index) const {
    return index >= parameters_.cArgs ||
           (At(index).vt == VT_ERROR && At(index).scode == DISP_E_PARAMNOTFOUND);
}

VariantRef DispatchArguments::ReferenceAt(UINT index) const {
    const VARIANT& argument = At(index);
    const bool known = argument.vt == (VT_BYREF | VT_VARIANT) || argument.vt == (VT_BYREF | VT_I4);
    if (!known || !argument.byref) throw ComError(DISP_E_TYPEMISMATCH);
    return VariantRef(argument);
}

Variant detail::ToVariant(Scode value) {
    Variant result;
    result.vt = VT_ERROR;
    result.scode = value.code;
    return result;
}

HRESULT DispatchTable::GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    const auto member = std::find_if(members_.begin(), members_.end(), [&](const DispatchMember& candidate) {
        return names[0] && IsSameName(candidate.name, names[0]);
    });
    if (member == members_.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = member->id;
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;  // Parameters have no names.
}

HRESULT DispatchTable::Invoke(DispatchTarget& target, DISPID id, WORD flags, const DISPPARAMS& parameters,
                              VARIANT* result, UINT* faultyArgument) const {
    if ((parameters.cArgs && !parameters.rgvarg) ||
        (parameters.cNamedArgs && !parameters.rgdispidNamedArgs)) {
        return E_INVALIDARG;
    }
    const auto member = std::find_if(members_.begin(), members_.end(),
                                     [id](const DispatchMember& candidate) { return candidate.id == id; });
    if (member == members_.end()) return DISP_E_MEMBERNOTFOUND;

    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    const DispatchMember::Handler& handler = isPut ? member->put : member->call;
    if (!handler) return DISP_E_MEMBERNOTFOUND;
    if (HasOtherNamedArguments(parameters, isPut)) return DISP_E_NONAMEDARGS;

    Variant value = handler(target, DispatchArguments(parameters, faultyArgument));
    if (result && !isPut) *result = value.Detach();
    return S_OK;
}

}  // namespace kit
