#include <windows.h>

#include <gtest/gtest.h>

#include "binding/ProductCoreLibrary.h"
#include "kit/ole/ComPtr.h"
#include "product/cache/ToEntityDa.h"
#include "product/core/INode.h"
#include "product/core/IStoreEx.h"
#include "product/core/StoreContext.h"
#include "standins/orq/OrqHost.h"
#include "support/StoreTexts.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

TEST(Lifetime, TheLibrariesUnloadUnlessTheyHaveHandedOutAnObject) {
    LazyEntryPoint<void()> cleanup(productCoreLibrary, "orqCleanup");
    cleanup();
    UnloadDelayLoadedDlls();
    for (const wchar_t* library : {L"orq.dll", L"brelto.dll", L"Qlm.dll"})
        EXPECT_FALSE(GetModuleHandleW(library));

    kit::ComPtr<hv::orq::INode> node;
    {
        const TempFile file(L"store.json", SmallStoreJson());
        LazyEntryPoint<decltype(orqOpenStore)> openStore(productCoreLibrary, "orqOpenStore");
        kit::ComPtr<IUnknown> store;
        ASSERT_EQ(openStore(file.Path(), store.GetAddressOf()), S_OK);
        const auto extended = kit::Query<hv::orq::IStoreEx>(store.Get());
        const auto* runs = extended->GetContext()->GetStructure()->GetEntityByName(L"Run");
        const auto idle = extended->GetInstanceObject(Quellbase::KeyOf(runs->GetInstanceById(7)));
        node = kit::Query<hv::orq::INode>(idle.Get());
    }
    cleanup();
    UnloadDelayLoadedDlls();
    EXPECT_EQ(node->GetRelated(L"project").at(0)->GetValueText(L"name").View(), L"Start-up");
}

}  // namespace
}  // namespace gorq::test
