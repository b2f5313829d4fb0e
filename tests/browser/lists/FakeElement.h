/*
 * Stands in for an element of the product core, with attributes and failures that a test sets
 * directly. One object plays element, node, owner, model and descriptor, so a caller that goes
 * from one interface to the next comes back to the same attributes. Failures are raised as the
 * core's own error, either through the two switches or by asking for an unknown name or a null
 * value.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "binding/Exception.h"
#include "kit/ole/ComObject.h"
#include "product/core/IElement.h"
#include "product/core/INode.h"

namespace gorq::test {

// An element with what no store file can have: every type of the product core, and calls that fail.
class FakeElement final : public kit::ComObject<hv::orq::IElement, hv::orq::INode, hv::orq::IElementOwner,
                                                hv::orq::IElementModel, hv::orq::IElementDescriptor> {
public:
    using String = hv::vek::String;
    using Type = hv::orq::AttributeType;

    struct Attribute {
        std::wstring name;
        Type type = Type::String;
        const wchar_t* value = L"";  // Reading null throws.
        std::uint8_t flags = hv::orq::kValuePresentFlags;
    };

    static kit::ComPtr<FakeElement> Make(std::vector<Attribute> attributes) {
        auto element = kit::MakeCom<FakeElement>();
        element->attributes = std::move(attributes);
        return element;
    }

    // Adds a related element that carries two attributes: "name" holds the given name, and
    // "values" holds the value with its type and flags.
    void AddInstanceAttribute(const wchar_t* name, Type type, const wchar_t* value,
                              std::uint8_t flags = 0xFF) {
        related_.emplace_back(Make({{L"name", Type::String, name}, {L"values", type, value, flags}}).Get());
    }

    std::vector<Attribute> attributes;
    // Makes Refresh fail while the other calls go on answering.
    bool vanished = false;
    bool relatedFail = false;

private:
    // The overrides are private, so they are reached through the interfaces and not through a
    // FakeElement pointer.
    kit::ComPtr<IElementOwner> GetOwner() override { return this; }
    void Refresh() override { FailIf(vanished); }
    kit::ComPtr<IElementModel> GetModel() override { return this; }
    kit::ComPtr<IElementDescriptor> GetDescriptor(IUnknown* object) override {
        return kit::Query<IElementDescriptor>(object);
    }

    String GetName() const override { return L"Run"; }
    std::vector<String> GetAttributeNames() const override {
        std::vector<String> names;
        for (const Attribute& attribute : attributes) names.emplace_back(attribute.name.c_str());
        return names;
    }
    Type GetAttributeType(const String& name) const override { return Find(name).type; }

    String GetValueText(const String& name) const override {
        // Checked before the conversion below, so that a null value raises an error and is never
        // turned into a String.
        FailIf(!Find(name).value);
        return Find(name).value;
    }
    std::uint8_t GetValueFlags(const String& name) const override { return Find(name).flags; }
    // Ignores which relation is asked for and returns the same elements for any name.
    std::vector<kit::ComPtr<INode>> GetRelated(const String& /*relation*/) const override {
        FailIf(relatedFail);
        return related_;
    }
    String GetPersistentKey() const override { return {}; }

    static void FailIf(bool condition) {
        if (condition) hv::orq::RaiseOrqError(L"Failed", hv::orq::ErrorCode::InvalidArgument);
    }

    // Compares names exactly, including case. The reference points into attributes, so it does not
    // outlive a change to that vector.
    const Attribute& Find(const String& name) const {
        const auto found =
            std::find_if(attributes.begin(), attributes.end(),
                         [&](const Attribute& attribute) { return attribute.name == name.View(); });
        // Raises for an unknown name, so the end iterator is never dereferenced.
        FailIf(found == attributes.end());
        return *found;
    }

    std::vector<kit::ComPtr<INode>> related_;
};

}  // namespace gorq::test
