#include "api/stores/cSourceOpenDialogOcx.h"

#include "kit/ole/ComError.h"

namespace gorq {
namespace {

template <class... Arguments>
std::optional<kit::Variant> CallByName(const kit::DispatchCaller& control, const wchar_t* name,
                                       const Arguments&... arguments) {
    std::optional<kit::Variant> result;
    if (const auto member = control.Find(name)) {
        kit::ComBoundary([&] { result = control.Call(*member, arguments...); });
    }
    return result;
}

}  // namespace

void cSourceOpenDialogOcx::SetData(const std::wstring& data) const {
    CallByName(host_.Caller(), L"SetData", data);
}

std::wstring cSourceOpenDialogOcx::GetData() const {
    std::wstring data;
    if (const auto result = CallByName(host_.Caller(), L"GetData")) {
        kit::ComBoundary([&] { data = kit::ValueOf<std::wstring>(*result); });
    }
    return data;
}

// The meaning of the result is not laid down, so the size itself tells whether there is one.
std::optional<SIZE> cSourceOpenDialogOcx::GetSize() const {
    SIZE size = {};
    const auto result = CallByName(host_.Caller(), L"GetSize", kit::Variant::Reference(VT_I4, &size.cx),
                                   kit::Variant::Reference(VT_I4, &size.cy));
    if (!result || size.cx <= 0 || size.cy <= 0) return std::nullopt;
    return size;
}

}  // namespace gorq
