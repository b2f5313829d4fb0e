#pragma once

#include <utility>
#include <vector>

#include "kit/ole/ComObject.h"
#include "product/cache/Types.h"
#include "product/core/IElement.h"
#include "standins/common/Names.h"

namespace standins {

// The attributes that a node had when it was described.
class Descriptor final : public kit::ComObject<hv::orq::IElementDescriptor> {
public:
    Descriptor(hv::vek::String name, bool caseSensitive) : name_(std::move(name)), types_(caseSensitive) {}

    void AddAttribute(const hv::vek::String& name, Quellbase::ValueTypeDa type);

    hv::vek::String GetName() const override { return name_; }
    std::vector<hv::vek::String> GetAttributeNames() const override { return attributes_; }
    hv::orq::AttributeType GetAttributeType(const hv::vek::String& attribute) const override;

private:
    hv::vek::String name_;
    std::vector<hv::vek::String> attributes_;
    NameIndex<hv::orq::AttributeType> types_;
};

// An owner, whose model describes the nodes of any store.
kit::ComPtr<hv::orq::IElementOwner> CreateElementOwner();

}  // namespace standins
