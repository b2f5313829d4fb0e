#pragma once

#include "data/access/ToSource.h"
#include "product/core/IStore.h"

namespace gorq {

// The data source over a store object of the product core, on which it holds a reference.
class ToSourceQlm final : public ToSource {
public:
    // The store may be null.
    explicit ToSourceQlm(hv::orq::IStore* store);

    kit::ComPtr<hv::orq::IStoreEx> GetSourceObject() const override { return storeEx_; }
    Quellbase::ToStructureDa* GetStructure() const override;
    hv::vek::String GetName() const override;
    SourceFamily GetSourceFamily() const override;
    bool IsSupported() const override;
    void PrepareInstance(const Quellbase::ToInstDa& instance) override;
    hv::orq::LoadedConfiguration LoadConfiguration(const hv::vek::String& fileName) override;

private:
    hv::orq::StoreContext* GetStoreContext() const;
    std::wstring GetAopVersion() const;

    kit::ComPtr<hv::orq::IStore> store_;
    kit::ComPtr<hv::orq::IStoreEx> storeEx_;
};

}  // namespace gorq
