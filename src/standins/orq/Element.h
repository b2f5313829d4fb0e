#pragma once

#include "product/cache/ToInstDa.h"
#include "product/core/IElement.h"
#include "standins/orq/Node.h"
#include "standins/orq/Store.h"

namespace standins {

// The object for one instance; made by Store::ElementOf. It keeps its store alive.
class Element final : public kit::ComObject<hv::orq::IElement, hv::orq::INode, IDescribed> {
public:
    Element(Store* store, const Quellbase::ToInstDa& instance);

    const Store& Owner() const { return *store_.Get(); }
    const Quellbase::ToInstDa& Instance() const { return instance_; }
    // Also once the instance has vanished.
    const Quellbase::ToEntityDa& Entity() const { return entity_; }

    // IElement
    ComPtr<hv::orq::IElementOwner> GetOwner() override;
    void Refresh() override;

    // INode
    String GetValueText(const String& attribute) const override;
    std::uint8_t GetValueFlags(const String& attribute) const override;
    std::vector<ComPtr<hv::orq::INode>> GetRelated(const String& relation) const override;
    String GetPersistentKey() const override;

    // IDescribed
    ComPtr<hv::orq::IElementDescriptor> Describe() const override;

private:
    ~Element() override { store_->ForgetElementOf(instance_); }

    void* FindInterface(REFIID iid) noexcept override;
    void RequireExistence() const;
    template <class T>
    std::vector<T> Read(const String& attribute) const;

    ComPtr<Store> store_;
    const Quellbase::ToInstDa& instance_;
    const Quellbase::ToEntityDa& entity_;
};

}  // namespace standins

// Lets the library recognise its own elements among the objects that it is given.
__CRT_UUID_DECL(standins::Element, 0x0c12bfab, 0xa37c, 0x4519, 0x8f, 0x83, 0xa4, 0x7d, 0xbc, 0x46, 0xdf, 0x9e)
