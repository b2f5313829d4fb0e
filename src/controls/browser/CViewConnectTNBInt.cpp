#include "controls/browser/CViewConnectTNBInt.h"

#include <optional>

#include "binding/Exception.h"
#include "controls/browser/CElementIntEx.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/CTNBConfig.h"
#include "product/core/IStore.h"

namespace gorq {
namespace {

constexpr wchar_t kNoType[] = L"_NO";

// Nothing for an object that is no entity.
std::optional<std::wstring> TypeNameOf(IUnknown* object) {
    if (!object) return kNoType;
    const auto entity = kit::Query<hv::orq::IEntity>(object);
    if (!entity) return std::nullopt;
    return std::wstring(entity->GetName());
}

}  // namespace

CViewConnectTNBInt::CViewConnectTNBInt(IAXToTreeBrowser& owner) : browser_(std::make_unique<CTNBConfig>()) {
    browser_.SetOwner(&owner);
}

HRESULT CViewConnectTNBInt::OpenStore(IUnknown* store, const std::wstring& configFile) {
    if (!store) return E_POINTER;
    const auto opened = kit::Query<hv::orq::IStore>(store);
    return ToHResult(opened ? browser_.OpenStore(opened.Get(), configFile) : Result::NoStoreInterface);
}

kit::ComPtr<hv::orq::IEntity> CViewConnectTNBInt::FindEntity(const std::wstring& name) const {
    const hv::vek::String typeName(name);
    const auto store = browser_.GetSourceInterface();
    if (!store || typeName == kNoType) return nullptr;
    try {
        const auto catalog = store->GetEntityCatalog();
        return catalog ? catalog->GetEntity(typeName) : nullptr;
    } catch (const hv::orq::Exception&) {
        return nullptr;
    }
}

void CViewConnectTNBInt::SetSelectType(IUnknown* entity) {
    if (const auto name = TypeNameOf(entity)) browser_.SetSelectType(*name);
}

void CViewConnectTNBInt::SetMarkType(IUnknown* entity) {
    if (const auto name = TypeNameOf(entity)) browser_.SetMarkType(*name);
}

kit::ComPtr<ITNBElement> CViewConnectTNBInt::CreateElement(const BrowserNode* node) const {
    if (!node) return nullptr;
    return kit::MakeCom<CElementIntEx>(core_, browser_.GetDataBase().GetSourceObject(node->instance));
}

}  // namespace gorq
