#include "standins/orq/Store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "kit/ui/FullPath.h"
#include "product/cache/ToEntityDa.h"
#include "standins/Qlm/Exports.h"
#include "standins/brelto/Exports.h"
#include "standins/common/Names.h"
#include "standins/orq/Element.h"

namespace standins {
namespace {

using Quellbase::cErrCodeDa;
using Quellbase::ToStructureDa;

constexpr wchar_t kStoreSchema[] = L"Store";

// Never destroyed: when the process ends, other modules may release stores after this one's statics.
std::vector<Store*>& OpenStores() {
    static auto* const stores = new std::vector<Store*>;
    return *stores;
}

template <class Predicate>
ComPtr<Store> FindLatest(Predicate predicate) {
    const auto found = std::find_if(OpenStores().rbegin(), OpenStores().rend(), predicate);
    return found == OpenStores().rend() ? nullptr : *found;
}

std::int32_t NextNumber() {
    static std::int32_t last = 0;
    return ++last;
}

class EntityObject final : public kit::ComObject<hv::orq::IEntity> {
public:
    explicit EntityObject(String name) : name_(std::move(name)) {}

    String GetName() const override { return name_; }

private:
    String name_;
};

class EntityCatalog final : public kit::ComObject<hv::orq::IEntityCatalog> {
public:
    explicit EntityCatalog(Store* store) : store_(store) {}

    ComPtr<hv::orq::IEntity> GetEntity(const String& name) override {
        const Quellbase::ToEntityDa* entity = store_->GetStructure()->GetEntityByName(name);
        if (!entity) return nullptr;
        return kit::MakeCom<EntityObject>(entity->GetName());
    }

private:
    ComPtr<Store> store_;
};

}  // namespace

ComPtr<Store> Store::Open(const wchar_t* file) {
    std::unique_ptr<ToStructureDa> structure(breltoCreateStructure());
    const cErrCodeDa code = structure->LoadData(file);
    if (code == cErrCodeDa::FileNotReadable) throw kit::ComError(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    if (code != cErrCodeDa::Ok || Folded(structure->GetProperty("schema")) != Folded(kStoreSchema)) {
        throw kit::ComError(HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
    }
    return kit::MakeCom<Store>(kit::FullPath(file), std::move(structure));
}

ComPtr<Store> Store::FindByHandle(std::intptr_t handle) {
    return FindLatest([&](const Store* store) { return store->GetStoreHandle() == handle; });
}

ComPtr<Store> Store::FindByPath(const std::wstring& path) {
    return FindLatest([&](const Store* store) { return Folded(store->path_) == Folded(path); });
}

Store::Store(std::wstring path, std::unique_ptr<ToStructureDa> structure)
    : path_(std::move(path)), structure_(std::move(structure)), number_(NextNumber()) {
    OpenStores().push_back(this);
}

Store::~Store() {
    std::erase(OpenStores(), this);
}

ComPtr<Element> Store::ElementOf(const Quellbase::ToInstDa& instance) {
    if (const auto living = elements_.find(&instance); living != elements_.end()) return living->second;
    ComPtr<Element> element = kit::MakeCom<Element>(this, instance);
    elements_.emplace(&instance, element.Get());
    return element;
}

ComPtr<hv::orq::IEntityCatalog> Store::GetEntityCatalog() {
    return kit::MakeCom<EntityCatalog>(this);
}

String Store::Execute(const String& request) {
    const String version = structure_->GetProperty("aopVersion");
    if (version.IsEmpty() || request.View().find(L"<AopVersionGet>") == std::wstring_view::npos) return {};
    return L"<method><AopVersionGetresponse><version>" + version +
           L"</version></AopVersionGetresponse></method>";
}

ComPtr<IUnknown> Store::GetInstanceObject(std::intptr_t key) {
    const Quellbase::ToInstDa* instance = structure_->FindInstance(key);
    if (!instance) return nullptr;
    return ElementOf(*instance)->Unknown();
}

hv::orq::StoreLocation Store::GetLocation() const {
    return {String(path_), String(path_.substr(path_.rfind(L'\\') + 1))};
}

hv::orq::LoadedConfiguration Store::LoadConfiguration(const String& file) {
    return hv::orq::LoadConfigurationFile(std::unique_ptr<ToStructureDa>(breltoCreateStructure()), file,
                                          qlmCreateConfiguration);
}

}  // namespace standins
