#include "data/exchange/OrqFormat.h"

#include <string_view>

#include "binding/Exception.h"
#include "data/exchange/GlobalData.h"
#include "kit/ole/DataObject.h"
#include "product/core/IEnvironment.h"
#include "product/core/INode.h"

namespace gorq {
namespace {

using hv::orq::ErrorCode;
using hv::orq::RaiseIfNull;
using hv::orq::RaiseOrqError;

constexpr std::wstring_view kInvalidDataObject = L"Invalid DataObject argument";
constexpr std::wstring_view kGetDataFailed = L"For unknown reasons IDataObject::GetData did not succeed.";

// The block comes from any program: it need not be terminated, nor hold whole characters.
hv::vek::String ReadKey(const STGMEDIUM& medium) {
    if (medium.tymed != TYMED_HGLOBAL) RaiseOrqError(kGetDataFailed, ErrorCode::InvalidArgument);
    const kit::GlobalView block(medium.hGlobal);
    if (!block.IsValid()) RaiseOrqError(kGetDataFailed, ErrorCode::InvalidArgument);
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(block.Bytes().data()),
                                 block.Bytes().size() / sizeof(wchar_t));
    return hv::vek::String(text.substr(0, text.find(L'\0')));
}

}  // namespace

CLIPFORMAT GetORQClipboardFormat() {
    return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"HV ORQ Address Beam Stream"));
}

IDataObject* PutNodeIntoDataObject(const hv::orq::INode* node, IDataObject* dataObject) {
    RaiseIfNull(node, L"Invalid fromNode argument", ErrorCode::InvalidArgument);
    const hv::vek::String key = node->GetPersistentKey();
    kit::ComPtr<IDataObject> created = dataObject ? nullptr : kit::CreateDataObject();
    if (FAILED(SetTextData(dataObject ? *dataObject : *created.Get(), GetORQClipboardFormat(), key.CStr()))) {
        RaiseOrqError(L"For unknown reasons IDataObject::SetData did not succeed.",
                      ErrorCode::InvalidArgument);
    }
    return dataObject ? dataObject : created.Detach();
}

bool DataObjectHasORQFormat(IDataObject* dataObject) {
    RaiseIfNull(dataObject, kInvalidDataObject, ErrorCode::InvalidArgument);
    FORMATETC format = kit::GlobalFormat(GetORQClipboardFormat());
    return SUCCEEDED(dataObject->QueryGetData(&format));
}

hv::vek::String GetPersistentKeyFromDataObject(IDataObject* dataObject) {
    RaiseIfNull(dataObject, kInvalidDataObject, ErrorCode::InvalidArgument);
    FORMATETC format = kit::GlobalFormat(GetORQClipboardFormat());
    STGMEDIUM received{};
    const HRESULT result = dataObject->GetData(&format, &received);
    if (result == DV_E_FORMATETC) {
        RaiseOrqError(L"fromDataObject does not contain an InstList", ErrorCode::NoInstList);
    }
    if (FAILED(result)) RaiseOrqError(kGetDataFailed, ErrorCode::InvalidArgument);
    return ReadKey(kit::Medium(received).Get());
}

hv::orq::IContainer* CreateContainerFromDataObject(IDataObject* dataObject,
                                                   hv::orq::IEnvironment* environment) {
    RaiseIfNull(dataObject, kInvalidDataObject, ErrorCode::InvalidArgument);
    RaiseIfNull(environment, L"Invalid Environment argument", ErrorCode::InvalidArgument);
    return environment->CreateContainer(GetPersistentKeyFromDataObject(dataObject)).Detach();
}

}  // namespace gorq
