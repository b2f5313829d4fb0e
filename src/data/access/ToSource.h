#pragma once

#include "data/access/QueryResults.h"
#include "kit/ole/ComPtr.h"
#include "product/core/IStoreEx.h"
#include "product/core/LoadedConfiguration.h"

namespace gorq {

// Where the data of an open store come from. The data access owns its source.
class ToSource {
public:
    virtual ~ToSource() = default;

    // Null for an object that is no store; it then has no structure either.
    virtual kit::ComPtr<hv::orq::IStoreEx> GetSourceObject() const = 0;
    // Lives as long as the source.
    virtual Quellbase::ToStructureDa* GetStructure() const = 0;
    virtual hv::vek::String GetName() const = 0;
    virtual SourceFamily GetSourceFamily() const = 0;
    // Whether the data access must itself drop the instances that an entity's filter rejects.
    virtual bool IsSupported() const = 0;

    virtual void PrepareInstance(const Quellbase::ToInstDa& instance) = 0;
    virtual hv::orq::LoadedConfiguration LoadConfiguration(const hv::vek::String& fileName) = 0;
};

}  // namespace gorq
