#pragma once

#include <memory>

#include "data/exchange/CCollCore.h"
#include "data/exchange/CTransportDataCore.h"
#include "kit/ole/ComPtr.h"

namespace gorq {

// The formats of one drag or copy. The browser makes it, the host may change it, and what is left becomes the
// data object.
class CTransportDataCollCore : public CCollCore<CTransportDataCore> {
public:
    // Appends a new format of the kind's class. Null for an unknown kind or a format number that it refuses.
    std::shared_ptr<CTransportDataCore> AddFormat(TransportKind kind, CLIPFORMAT format);

    // A new data object with every format that can be rendered. It does not depend on the collection.
    kit::ComPtr<IDataObject> CreateDataObject();
};

}  // namespace gorq
