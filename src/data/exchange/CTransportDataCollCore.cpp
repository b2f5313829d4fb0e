#include "data/exchange/CTransportDataCollCore.h"

#include "data/exchange/CTransportDefaultFormatCore.h"
#include "data/exchange/CTransportHGlobalFormatCore.h"
#include "data/exchange/CTransportTextFormatCore.h"
#include "kit/ole/DataObject.h"

namespace gorq {
namespace {

std::shared_ptr<CTransportDataCore> MakeFormat(TransportKind kind) {
    switch (kind) {
        case TransportKind::Default:
            return std::make_shared<CTransportDefaultFormatCore>();
        case TransportKind::Text:
            return std::make_shared<CTransportTextFormatCore>();
        case TransportKind::HGlobal:
            return std::make_shared<CTransportHGlobalFormatCore>();
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<CTransportDataCore> CTransportDataCollCore::AddFormat(TransportKind kind, CLIPFORMAT format) {
    auto item = MakeFormat(kind);
    return item && SUCCEEDED(item->SetFormat(format)) ? Add(std::move(item)) : nullptr;
}

kit::ComPtr<IDataObject> CTransportDataCollCore::CreateDataObject() {
    kit::ComPtr<IDataObject> dataObject = kit::CreateDataObject();
    for (const auto& format : *this) format->Render(*dataObject.Get());
    return dataObject;
}

}  // namespace gorq
