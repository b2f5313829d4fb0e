#include "support/TestStore.h"

#include <stdexcept>

#include "product/core/IStoreEx.h"
#include "product/core/StoreContext.h"
#include "standins/orq/OrqHost.h"

namespace gorq::test {
namespace {

template <class T>
T& Found(T* pointer) {
    if (!pointer) throw std::runtime_error("the store has no such entity or instance");
    return *pointer;
}

}  // namespace

std::wstring SampleStorePath() {
    return GORQ_SOURCE_DIR L"/examples/sample-store.json";
}

std::wstring SampleConfigurationPath() {
    return GORQ_SOURCE_DIR L"/examples/sample-configuration.json";
}

kit::ComPtr<hv::orq::IStore> OpenStoreFile(const std::wstring& path) {
    kit::ComPtr<IUnknown> store;
    if (FAILED(orqOpenStore(path.c_str(), store.GetAddressOf())))
        throw std::runtime_error("the store is refused");
    return kit::Query<hv::orq::IStore>(store.Get());
}

TestStore::TestStore(std::string_view json)
    : file_(L"store.json", json), store_(OpenStoreFile(file_.Path())) {}

Quellbase::ToStructureDa& TestStore::Structure() const {
    return *kit::Query<hv::orq::IStoreEx>(Get())->GetContext()->GetStructure();
}

Quellbase::ToEntityDa& TestStore::Entity(const wchar_t* name) const {
    return Found(Structure().GetEntityByName(name));
}

Quellbase::ToInstDa& TestStore::Instance(const wchar_t* entity, std::int64_t id) const {
    return Found(Entity(entity).GetInstanceById(id));
}

kit::ComPtr<IUnknown> TestStore::Object(const wchar_t* entity, std::int64_t id) const {
    return kit::Query<hv::orq::IStoreEx>(Get())->GetInstanceObject(Quellbase::KeyOf(&Instance(entity, id)));
}

}  // namespace gorq::test
