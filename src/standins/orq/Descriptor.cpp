#include "standins/orq/Descriptor.h"

#include "binding/Exception.h"
#include "standins/orq/Node.h"

namespace standins {
namespace {

using hv::orq::AttributeType;
using kit::ComPtr;
using Quellbase::ValueTypeDa;

AttributeType ToAttributeType(ValueTypeDa type) {
    switch (type) {
        case ValueTypeDa::Byte:
            return AttributeType::UInt8;
        case ValueTypeDa::I16:
            return AttributeType::Int16;
        case ValueTypeDa::I32:
            return AttributeType::Int32;
        case ValueTypeDa::I64:
            return AttributeType::Int64;
        case ValueTypeDa::R32:
            return AttributeType::Float32;
        case ValueTypeDa::R64:
            return AttributeType::Float64;
        case ValueTypeDa::Time:
            return AttributeType::Time;
        case ValueTypeDa::String:
            return AttributeType::String;
        case ValueTypeDa::Instance:
            return AttributeType::Reference;
        case ValueTypeDa::Blob:
            return AttributeType::Blob;
        default:
            return AttributeType::None;
    }
}

class Owner final : public kit::ComObject<hv::orq::IElementOwner, hv::orq::IElementModel> {
public:
    ComPtr<hv::orq::IElementModel> GetModel() override { return this; }

    ComPtr<hv::orq::IElementDescriptor> GetDescriptor(IUnknown* object) override {
        const auto node = kit::Query<IDescribed>(object);
        if (!node) RaiseOrqError(L"The object has no descriptor", hv::orq::ErrorCode::InvalidArgument);
        return node->Describe();
    }
};

}  // namespace

void Descriptor::AddAttribute(const hv::vek::String& name, ValueTypeDa type) {
    attributes_.push_back(name);
    types_.Add(name, ToAttributeType(type));
}

AttributeType Descriptor::GetAttributeType(const hv::vek::String& attribute) const {
    const AttributeType* type = types_.Find(attribute);
    return type ? *type : AttributeType::None;
}

ComPtr<hv::orq::IElementOwner> CreateElementOwner() {
    return kit::MakeCom<Owner>();
}

}  // namespace standins
