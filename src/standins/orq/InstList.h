#pragma once

#include <utility>
#include <vector>

#include "product/core/IInstList.h"
#include "standins/orq/Element.h"

namespace standins {

// As a node it has a persistent key, but neither values nor relations.
class InstList final : public kit::ComObject<hv::orq::IInstList, hv::orq::INode> {
public:
    explicit InstList(std::vector<ComPtr<Element>> elements = {}) : elements_(std::move(elements)) {}

    std::size_t GetCount() const override { return elements_.size(); }
    ComPtr<IUnknown> GetItem(std::size_t index) const override;
    void Append(IUnknown* object) override;

    String GetValueText(const String& attribute) const override { RaiseUnknownName(attribute); }
    std::uint8_t GetValueFlags(const String& attribute) const override { RaiseUnknownName(attribute); }
    std::vector<ComPtr<INode>> GetRelated(const String& relation) const override {
        RaiseUnknownName(relation);
    }
    String GetPersistentKey() const override;

private:
    void* FindInterface(REFIID iid) noexcept override;

    std::vector<ComPtr<Element>> elements_;
};

}  // namespace standins
