#include "data/exchange/CTransportDataCore.h"

#include "data/exchange/OrqFormat.h"

namespace gorq {

HRESULT CTransportDataCore::SetFormat(CLIPFORMAT format) {
    if (format == GetORQClipboardFormat()) return E_INVALIDARG;
    format_ = format;
    return S_OK;
}

}  // namespace gorq
