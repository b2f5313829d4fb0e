#pragma once

#include "data/exchange/CTransportDataCore.h"
#include "kit/ole/GlobalMemory.h"

namespace gorq {

// A global memory block in a clipboard format of the host's choice. The format owns the block until a data
// object has taken it.
class CTransportHGlobalFormatCore : public CTransportDataCore {
public:
    HGLOBAL GetHGlobal() const noexcept { return block_.get(); }
    // Takes the block over and frees the one held before, unless they are the same.
    void SetHGlobal(HGLOBAL block) noexcept;

    TransportKind GetKind() const noexcept override { return TransportKind::HGlobal; }
    // E_INVALIDARG without a block.
    HRESULT Render(IDataObject& dataObject) override;

private:
    kit::UniqueGlobal block_;
};

}  // namespace gorq
