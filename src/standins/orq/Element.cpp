#include "standins/orq/Element.h"

#include <algorithm>
#include <utility>

#include "binding/Exception.h"
#include "product/cache/ToEntityDa.h"
#include "standins/orq/Descriptor.h"
#include "standins/orq/InstanceAttributeNode.h"
#include "standins/orq/PersistentKey.h"

namespace standins {

using hv::orq::ErrorCode;

Element::Element(Store* store, const Quellbase::ToInstDa& instance)
    : store_(store), instance_(instance), entity_(*instance.GetMyEntity()) {}

void* Element::FindInterface(REFIID iid) noexcept {
    return iid == __uuidof(Element) ? this : ComObject::FindInterface(iid);
}

void Element::RequireExistence() const {
    if (!instance_.GetMyEntity()) RaiseOrqError(L"The instance no longer exists", ErrorCode::InvalidArgument);
}

template <class T>
std::vector<T> Element::Read(const String& attribute) const {
    RequireExistence();
    std::optional<std::vector<T>> values = instance_.GetValues<T>(attribute);
    if (!values || !entity_.DoesAttributeExist(attribute)) RaiseUnknownName(attribute);
    return std::move(*values);
}

ComPtr<hv::orq::IElementOwner> Element::GetOwner() {
    return CreateElementOwner();
}

void Element::Refresh() {
    store_->Refresh();
    RequireExistence();
}

String Element::GetValueText(const String& attribute) const {
    // Every instance has a name, be it empty.
    if (attribute.View() == L"name" && !entity_.DoesAttributeExist(attribute)) {
        RequireExistence();
        return {};
    }
    std::vector<String> texts = Read<String>(attribute);
    const String& noValue = entity_.GetStructure().GetNoValueText();
    if (texts.size() > 1) {
        std::replace_if(
            texts.begin(), texts.end(), [&](const String& text) { return text.Compare(noValue) == 0; },
            L"NOVALUE");
    }
    return JoinValues(texts);
}

std::uint8_t Element::GetValueFlags(const String& attribute) const {
    RequireExistence();
    if (!entity_.DoesAttributeExist(attribute)) RaiseUnknownName(attribute);
    return instance_.CountValues(attribute) > 0 ? hv::orq::kValuePresentFlags : 0;
}

std::vector<ComPtr<hv::orq::INode>> Element::GetRelated(const String& relation) const {
    RequireExistence();
    std::vector<ComPtr<hv::orq::INode>> related;
    if (relation.View() == L"instance_attributes" && !entity_.DoesAttributeExist(relation)) {
        for (Quellbase::InstanceAttributeDa& attribute : instance_.GetInstanceAttributes()) {
            related.emplace_back(kit::MakeCom<InstanceAttributeNode>(std::move(attribute)));
        }
        return related;
    }
    for (const Quellbase::ToInstDa* target : Read<Quellbase::ToInstDa*>(relation)) {
        if (target) related.emplace_back(store_->ElementOf(*target));
    }
    return related;
}

String Element::GetPersistentKey() const {
    return MakePersistentKey({this});
}

ComPtr<hv::orq::IElementDescriptor> Element::Describe() const {
    RequireExistence();
    const auto descriptor =
        kit::MakeCom<Descriptor>(entity_.GetName(), entity_.GetStructure().GetCaseSensitivity());
    for (const Quellbase::ToAttributeDa& attribute : entity_.GetAttributes()) {
        descriptor->AddAttribute(attribute.name, attribute.type);
    }
    return descriptor;
}

}  // namespace standins
