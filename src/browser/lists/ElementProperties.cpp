#include "browser/lists/ElementProperties.h"

#include <algorithm>

#include "binding/Exception.h"
#include "data/access/ValueText.h"
#include "data/config/ImageIndex.h"
#include "kit/ole/ComPtr.h"
#include "product/core/INode.h"

namespace gorq {
namespace {

using hv::orq::AttributeType;
using hv::orq::INode;
using hv::vek::String;

constexpr const wchar_t* kName = L"name";
constexpr const wchar_t* kValues = L"values";
constexpr const wchar_t* kInstanceAttributes = L"instance_attributes";
// What the product core writes for a composite value without parts.
constexpr std::wstring_view kEmptyCompositeText = L";;;;;";

template <class Interface>
kit::ComPtr<Interface> Required(kit::ComPtr<Interface> object) {
    hv::orq::RaiseIfNull(object.Get(), L"Incomplete element", hv::orq::ErrorCode::InvalidArgument);
    return object;
}

bool IsShown(AttributeType type) {
    return type != AttributeType::None && type != AttributeType::Reference && type != AttributeType::Blob &&
           (type < AttributeType::FirstComposite || type > AttributeType::LastComposite);
}

std::wstring ValueOf(const INode& node, const String& attribute) {
    const bool present =
        (node.GetValueFlags(attribute) & hv::orq::kValuePresentFlags) == hv::orq::kValuePresentFlags;
    return std::wstring(present ? node.GetValueText(attribute).View() : kNoValue);
}

void SortByName(std::vector<PropertyRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const PropertyRow& a, const PropertyRow& b) {
        return String(a.name.c_str()).CompareNoCase(b.name.c_str()) < 0;
    });
}

std::vector<PropertyRow> ReadAttributes(const INode& node, const hv::orq::IElementDescriptor& descriptor) {
    std::vector<PropertyRow> rows;
    for (const String& name : descriptor.GetAttributeNames()) {
        try {
            const AttributeType type = descriptor.GetAttributeType(name);
            if (!IsShown(type)) continue;
            std::wstring value = ValueOf(node, name);
            if (value == kEmptyCompositeText) value = kNoValue;
            rows.push_back({std::wstring(name), GetTypeImage(type), std::move(value)});
        } catch (const hv::orq::Exception&) {
            continue;
        }
    }
    SortByName(rows);
    return rows;
}

std::vector<PropertyRow> ReadInstanceAttributes(const INode& node, hv::orq::IElementModel& model) {
    std::vector<PropertyRow> rows;
    for (const kit::ComPtr<INode>& related : node.GetRelated(kInstanceAttributes)) {
        try {
            std::wstring name(Required(related)->GetValueText(kName));
            const AttributeType type =
                Required(model.GetDescriptor(related.Get()))->GetAttributeType(kValues);
            rows.push_back({std::move(name), GetTypeImage(type), ValueOf(*related.Get(), kValues)});
        } catch (const hv::orq::Exception&) {
            continue;
        }
    }
    SortByName(rows);
    return rows;
}

// The kind whose image an attribute of this type shows. A reference shows the instance that it leads to.
NodeKind KindOf(AttributeType type) {
    switch (type) {
        case AttributeType::Int8:
        case AttributeType::UInt8:
            return ValueType::Byte;
        case AttributeType::Int16:
        case AttributeType::UInt16:
            return ValueType::Int16;
        case AttributeType::Int32:
        case AttributeType::UInt32:
            return ValueType::Int32;
        case AttributeType::Int64:
        case AttributeType::UInt64:
            return ValueType::Int64;
        case AttributeType::Float32:
            return ValueType::Real32;
        case AttributeType::Float64:
            return ValueType::Real64;
        case AttributeType::String:
        case AttributeType::Enumeration:
            return ValueType::String;
        case AttributeType::Time:
            return ValueType::Time;
        case AttributeType::Reference:
            return NodeKind::Instance;
        default:
            return ValueType::None;
    }
}

}  // namespace

ElementProperties ReadProperties(hv::orq::IElement& element) {
    ElementProperties properties;
    try {
        const auto model = Required(Required(element.GetOwner())->GetModel());
        const auto descriptor = Required(model->GetDescriptor(&element));
        const auto node = Required(kit::Query<INode>(&element));

        // The attributes stay shown when the instance attributes cannot be read.
        properties.rows = ReadAttributes(*node.Get(), *descriptor.Get());
        const std::vector<PropertyRow> further = ReadInstanceAttributes(*node.Get(), *model.Get());
        if (!further.empty()) properties.rows.push_back({.image = image::kNone});
        properties.rows.insert(properties.rows.end(), further.begin(), further.end());

        properties.heading =
            std::wstring(node->GetValueText(kName)) + L" (" + descriptor->GetName().CStr() + L")";
    } catch (const hv::orq::Exception&) {
        properties.heading.reset();
    }
    return properties;
}

int GetTypeImage(AttributeType type) {
    return GetKindImage(KindOf(type));
}

}  // namespace gorq
