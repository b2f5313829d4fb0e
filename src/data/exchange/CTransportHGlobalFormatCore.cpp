#include "data/exchange/CTransportHGlobalFormatCore.h"

#include "data/exchange/GlobalData.h"

namespace gorq {

void CTransportHGlobalFormatCore::SetHGlobal(HGLOBAL block) noexcept {
    if (block != block_.get()) block_.reset(block);
}

HRESULT CTransportHGlobalFormatCore::Render(IDataObject& dataObject) {
    return block_ ? SetGlobalData(dataObject, GetFormat(), block_) : E_INVALIDARG;
}

}  // namespace gorq
