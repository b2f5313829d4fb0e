#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "kit/ole/ComObject.h"
#include "product/core/IStore.h"
#include "product/core/IStoreEx.h"
#include "product/core/StoreContext.h"

namespace standins {

using hv::vek::String;
using kit::ComPtr;

class Element;

// A store file that is open.
class Store final : public kit::ComObject<hv::orq::IStore, hv::orq::IStoreEx>, public hv::orq::StoreContext {
public:
    // Throws kit::ComError.
    static ComPtr<Store> Open(const wchar_t* file);
    // Among the open stores; null when there is none.
    static ComPtr<Store> FindByHandle(std::intptr_t handle);
    static ComPtr<Store> FindByPath(const std::wstring& path);

    Store(std::wstring path, std::unique_ptr<Quellbase::ToStructureDa> structure);

    const std::wstring& Path() const { return path_; }
    // An instance has one element at a time, so that hosts can compare them. It says when it ends.
    ComPtr<Element> ElementOf(const Quellbase::ToInstDa& instance);
    void ForgetElementOf(const Quellbase::ToInstDa& instance) { elements_.erase(&instance); }

    // IStore
    String GetAlias() const override { return structure_->GetProperty("alias"); }
    String GetTitle() const override { return GetName(); }
    String GetName() const override { return structure_->GetProperty("name"); }
    ComPtr<hv::orq::IEntityCatalog> GetEntityCatalog() override;
    bool Refresh() override { return structure_->Refresh() == Quellbase::cErrCodeDa::Ok; }

    // IStoreEx
    String Execute(const String& request) override;
    StoreContext* GetContext() override { return this; }
    std::int32_t GetCaptionNumber() const override { return number_; }
    std::intptr_t GetStoreHandle() const override { return number_; }
    ComPtr<IUnknown> GetInstanceObject(std::intptr_t key) override;
    bool GetDefaultCaseSensitivity() const override { return structure_->GetCaseSensitivity(); }

    // StoreContext
    String GetStoreType() const override { return structure_->GetProperty("type"); }
    hv::orq::StoreLocation GetLocation() const override;
    Quellbase::ToStructureDa* GetStructure() override { return structure_.get(); }
    // Every value is in memory already.
    void PrepareInstance(const Quellbase::ToInstDa& /*instance*/) override {}
    hv::orq::LoadedConfiguration LoadConfiguration(const String& file) override;

private:
    ~Store() override;

    std::wstring path_;
    std::unique_ptr<Quellbase::ToStructureDa> structure_;
    std::int32_t number_;
    std::unordered_map<const Quellbase::ToInstDa*, Element*> elements_;
};

}  // namespace standins
