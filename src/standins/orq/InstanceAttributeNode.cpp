#include "standins/orq/InstanceAttributeNode.h"

#include "binding/Exception.h"
#include "standins/orq/Descriptor.h"

namespace standins {
namespace {

using hv::vek::String;

constexpr wchar_t kName[] = L"name";
constexpr wchar_t kValues[] = L"values";

}  // namespace

std::vector<String> InstanceAttributeNode::Read(const String& attribute) const {
    if (attribute == kName) return {attribute_.name};
    if (attribute == kValues) return attribute_.texts;
    RaiseUnknownName(attribute);
}

String InstanceAttributeNode::GetValueText(const String& attribute) const {
    return JoinValues(Read(attribute));
}

std::uint8_t InstanceAttributeNode::GetValueFlags(const String& attribute) const {
    return Read(attribute).empty() ? 0 : hv::orq::kValuePresentFlags;
}

std::vector<kit::ComPtr<hv::orq::INode>> InstanceAttributeNode::GetRelated(const String& relation) const {
    RaiseUnknownName(relation);
}

String InstanceAttributeNode::GetPersistentKey() const {
    RaiseOrqError(L"An instance attribute has no persistent key", hv::orq::ErrorCode::InvalidArgument);
}

kit::ComPtr<hv::orq::IElementDescriptor> InstanceAttributeNode::Describe() const {
    const auto descriptor = kit::MakeCom<Descriptor>(L"InstanceAttribute", false);
    descriptor->AddAttribute(kName, Quellbase::ValueTypeDa::String);
    descriptor->AddAttribute(kValues, attribute_.type);
    return descriptor;
}

}  // namespace standins
