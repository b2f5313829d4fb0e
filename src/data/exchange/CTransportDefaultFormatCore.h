#pragma once

#include "data/exchange/CTransportDataCore.h"
#include "kit/ole/ComPtr.h"
#include "product/core/IInstList.h"

namespace gorq {

// A list of instances, always in the private clipboard format.
class CTransportDefaultFormatCore : public CTransportDataCore {
public:
    // With a new, empty list of the product core.
    CTransportDefaultFormatCore();

    kit::ComPtr<hv::orq::IInstList> GetInstList() const { return instances_; }

    TransportKind GetKind() const noexcept override { return TransportKind::Default; }
    CLIPFORMAT GetFormat() const override;
    HRESULT SetFormat(CLIPFORMAT) override { return S_OK; }
    HRESULT Render(IDataObject& dataObject) override;

private:
    kit::ComPtr<hv::orq::IInstList> instances_;
};

}  // namespace gorq
