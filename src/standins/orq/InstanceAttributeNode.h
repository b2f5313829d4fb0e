#pragma once

#include <utility>

#include "kit/ole/ComObject.h"
#include "product/cache/ToInstDa.h"
#include "standins/orq/Node.h"

namespace standins {

// A copy of one instance attribute, as a node with the values "name" and "values".
class InstanceAttributeNode final : public kit::ComObject<hv::orq::INode, IDescribed> {
public:
    explicit InstanceAttributeNode(Quellbase::InstanceAttributeDa attribute)
        : attribute_(std::move(attribute)) {}

    hv::vek::String GetValueText(const hv::vek::String& attribute) const override;
    std::uint8_t GetValueFlags(const hv::vek::String& attribute) const override;
    std::vector<kit::ComPtr<INode>> GetRelated(const hv::vek::String& relation) const override;
    hv::vek::String GetPersistentKey() const override;
    kit::ComPtr<hv::orq::IElementDescriptor> Describe() const override;

private:
    std::vector<hv::vek::String> Read(const hv::vek::String& attribute) const;

    Quellbase::InstanceAttributeDa attribute_;
};

}  // namespace standins
