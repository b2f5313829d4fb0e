#include "api/browse/BrowsedStore.h"

#include "binding/Exception.h"
#include "product/core/StoreContext.h"

namespace gorq {

BrowsedStore::BrowsedStore(hv::orq::IStore* store)
    : store_(store), storeEx_(kit::Query<hv::orq::IStoreEx>(store)) {
    RaiseIfNull(storeEx_.Get(), L"invalid store parameter", hv::orq::ErrorCode::InvalidStore);
}

std::wstring BrowsedStore::GetStoreCaption() const {
    try {
        const hv::vek::String alias = store_->GetAlias();
        const hv::vek::String title = store_->GetTitle();
        const hv::orq::StoreContext* context = Ex().GetContext();
        if (!context) return {};
        const hv::orq::StoreLocation location = context->GetLocation();
        if (alias.IsEmpty()) return std::wstring(title + L" : " + location.full);
        return std::wstring(title + L"(" + alias + L") : " + location.brief);
    } catch (const hv::orq::Exception&) {
        return {};
    }
}

}  // namespace gorq
