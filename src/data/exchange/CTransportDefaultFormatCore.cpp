#include "data/exchange/CTransportDefaultFormatCore.h"

#include "binding/Exception.h"
#include "data/exchange/OrqFormat.h"
#include "product/core/INode.h"
#include "product/core/ProductCore.h"

namespace gorq {

CTransportDefaultFormatCore::CTransportDefaultFormatCore() : instances_(hv::orq::orqCreateInstList()) {}

CLIPFORMAT CTransportDefaultFormatCore::GetFormat() const {
    return GetORQClipboardFormat();
}

HRESULT CTransportDefaultFormatCore::Render(IDataObject& dataObject) {
    try {
        PutNodeIntoDataObject(kit::Query<hv::orq::INode>(instances_.Get()).Get(), &dataObject);
        return S_OK;
    } catch (const hv::orq::Exception&) {
        return E_FAIL;
    }
}

}  // namespace gorq
