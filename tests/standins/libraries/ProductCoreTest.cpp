#include <gtest/gtest.h>

#include "binding/Exception.h"
#include "product/core/IAuthentication.h"
#include "product/core/IElement.h"
#include "product/core/IEnvironment.h"
#include "product/core/INode.h"
#include "product/core/IStoreEx.h"
#include "product/core/ProductCore.h"
#include "product/core/StoreContext.h"
#include "standins/orq/OrqHost.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using namespace hv::orq;
using hv::vek::String;
using kit::ComPtr;
using kit::Query;

std::wstring NamesBehind(const String& key) {
    ComPtr<IEnvironment> environment;
    orqCreateEnvironment(environment.GetAddressOf());
    const ComPtr<IContainer> container = environment->CreateContainer(key);
    std::wstring names;
    for (std::size_t i = 0; i < container->GetCount(); ++i) {
        names += std::wstring(Query<INode>(container->GetItem(i).Get())->GetValueText(L"name")) + L"|";
    }
    return names;
}

TEST(ProductCore, AnElementShowsItsValuesAndRelations) {
    const TestStore store;
    const auto element = Query<IElement>(store.Object(L"Run", 7).Get());
    const auto node = Query<INode>(element.Get());
    const auto model = element->GetOwner()->GetModel();
    const auto descriptor = model->GetDescriptor(element.Get());
    EXPECT_EQ(descriptor->GetName().View(), L"Run");
    EXPECT_EQ(descriptor->GetAttributeNames().size(), 6u);
    EXPECT_EQ(descriptor->GetAttributeType(L"started"), AttributeType::Time);
    EXPECT_EQ(node->GetValueText(L"channels").View(), L"Speed, Torque");
    EXPECT_EQ(node->GetValueFlags(L"speed"), kValuePresentFlags);
    EXPECT_EQ(Query<INode>(store.Object(L"Run", 10).Get())->GetValueFlags(L"speed"), 0);
    EXPECT_THROW(node->GetValueText(L"unknown"), Exception);
    EXPECT_THROW(model->GetDescriptor(store.Get()), Exception);

    const auto project = Query<IUnknown>(node->GetRelated(L"project").at(0).Get());
    EXPECT_EQ(project.Get(), store.Object(L"Project", 1).Get());

    const ComPtr<INode> limits = node->GetRelated(L"instance_attributes").at(1);
    EXPECT_EQ(limits->GetValueText(L"name").View(), L"limits");
    EXPECT_EQ(limits->GetValueText(L"values").View(), L"1, 2.5");
    EXPECT_EQ(model->GetDescriptor(limits.Get())->GetAttributeType(L"values"), AttributeType::Float64);
}

TEST(ProductCore, AnElementFollowsItsInstanceUntilThatVanishes) {
    const TestStore store;
    const auto element = Query<IElement>(store.Object(L"Run", 7).Get());
    const auto node = Query<INode>(element.Get());
    store.File().Write(Replaced(SmallStoreJson(), "Idle", "Rest"));
    element->Refresh();
    EXPECT_EQ(node->GetValueText(L"name").View(), L"Rest");

    store.File().Write(LabStoreJson(""));
    EXPECT_THROW(element->Refresh(), Exception);
    EXPECT_THROW(node->GetValueText(L"name"), Exception);
    EXPECT_THROW(NamesBehind(node->GetPersistentKey()), Exception);
}

TEST(ProductCore, KeysAndHandlesAreOnlyLookedUp) {
    const TestStore store;
    const auto extended = Query<IStoreEx>(store.Get());
    std::intptr_t foreignKey = 0;
    std::intptr_t closedHandle = 0;
    {
        const TestStore other;
        EXPECT_EQ(orqGetInstanceKey(other.Object(L"Run", 7).Get(), &foreignKey), S_OK);
        EXPECT_EQ(foreignKey, Quellbase::KeyOf(&other.Instance(L"Run", 7)));
        closedHandle = Query<IStoreEx>(other.Get())->GetStoreHandle();
    }
    for (const std::intptr_t key : {std::intptr_t{0}, std::intptr_t{8}, foreignKey}) {
        EXPECT_FALSE(extended->GetInstanceObject(key));
    }
    EXPECT_EQ(orqGetInstanceKey(store.Get(), &foreignKey), E_INVALIDARG);

    ComPtr<IUnknown> found;
    EXPECT_EQ(orqGetStoreFromHandle(closedHandle, found.GetAddressOf()), E_INVALIDARG);
    EXPECT_EQ(orqGetStoreFromHandle(extended->GetStoreHandle(), found.GetAddressOf()), S_OK);
    EXPECT_EQ(found.Get(), store.Get());
}

TEST(ProductCore, APersistentKeyOutlivesItsListAndStores) {
    const TempFile file(L"Łódź.json", SmallStoreJson());
    const TestStore open(LabStoreJson(R"("Run": [{"id": 7, "name": "Elsewhere"}])"));
    String key;
    {
        const auto closing = OpenStoreFile(file.Path());
        const auto list = orqCreateInstList();
        const auto extended = Query<IStoreEx>(closing.Get());
        const auto* runs = extended->GetContext()->GetStructure()->GetEntityByName(L"Run");
        for (const std::int64_t id : {8, 7}) {
            list->Append(extended->GetInstanceObject(Quellbase::KeyOf(runs->GetInstanceById(id))).Get());
        }
        list->Append(open.Object(L"Run", 7).Get());
        EXPECT_THROW(list->Append(open.Get()), Exception);
        EXPECT_THROW(list->GetItem(3), Exception);
        key = Query<INode>(list.Get())->GetPersistentKey();
    }
    EXPECT_EQ(NamesBehind(key), L"Full load|Idle|Elsewhere|");

    file.Write("");
    const String emptyList = Query<INode>(orqCreateInstList().Get())->GetPersistentKey();
    for (const String& bad : {key, emptyList, String(), String(L"0x1234"), String(L"[{}]")}) {
        EXPECT_THROW(NamesBehind(bad), Exception);
    }
}

TEST(ProductCore, AuthenticationTakesExactlyItsPassword) {
    ComPtr<IAuthentication> authentication;
    ASSERT_EQ(orqCreateAuthentication(L"Secret", authentication.GetAddressOf()), S_OK);
    EXPECT_NO_THROW(authentication->Authenticate(L"", L"Secret"));
    EXPECT_THROW(authentication->Authenticate(L"", L"secret"), Exception);
}

}  // namespace
}  // namespace gorq::test
