#include <ole2.h>

#include <memory>

#include <gmock/gmock.h>

#include "api/DragDropApi.h"
#include "binding/Exception.h"
#include "binding/Startup.h"
#include "kit/ole/DataObject.h"
#include "product/core/IEnvironment.h"
#include "product/core/INode.h"
#include "product/core/ProductCore.h"
#include "standins/orq/OrqHost.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using hv::orq::IContainer;
using hv::orq::INode;
using hv::vek::String;

class DragDropApi : public testing::Test {
protected:
    DragDropApi() {
        gorqInit();
        orqCreateEnvironment(environment_.GetAddressOf());
        dragDrop_ = kit::Adopt(gorqCreateDragDrop(&status_));
    }
    ~DragDropApi() override { gorqCleanup(); }

    kit::ComPtr<INode> Runs(std::initializer_list<int> ids) const {
        const auto list = hv::orq::orqCreateInstList();
        for (const int id : ids) list->Append(store_.Object(L"Run", id).Get());
        return kit::Query<INode>(list.Get());
    }

    // Releases the container.
    static std::vector<std::wstring> Names(IContainer* container) {
        const auto owner = kit::Adopt(container);
        std::vector<std::wstring> names;
        for (std::size_t i = 0; container && i < container->GetCount(); ++i) {
            names.emplace_back(kit::Query<INode>(container->GetItem(i).Get())->GetValueText(L"name"));
        }
        return names;
    }

    const TestStore store_;
    kit::ComPtr<hv::orq::IEnvironment> environment_;
    kit::ComPtr<hv::orq::IDragDrop> dragDrop_;
    long status_ = 0;
};

TEST_F(DragDropApi, InstancesTravelThroughTheClipboardInTheirOrder) {
    const auto runs = Runs({10, 7});
    ASSERT_EQ(OleSetClipboard(kit::Adopt(gorqGetDataObject(runs.Get(), nullptr, &status_)).Get()), S_OK);
    ASSERT_EQ(OleFlushClipboard(), S_OK);

    kit::ComPtr<IDataObject> pasted;
    ASSERT_EQ(OleGetClipboard(pasted.GetAddressOf()), S_OK);
    EXPECT_TRUE(gorqContainsORQFormat(pasted.Get(), &status_));
    const std::unique_ptr<String> key(gorqGetPersistentKey(pasted.Get(), &status_));
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(key->View(), runs->GetPersistentKey().View());
    EXPECT_THAT(Names(gorqCreateContainer(pasted.Get(), environment_.Get(), &status_)),
                testing::ElementsAre(L"Night", L"Idle"));
}

TEST_F(DragDropApi, AGivenDataObjectTakesTheNewKeyAndGainsNoReference) {
    IDataObject* data = gorqDragDropGetDataObject(dragDrop_.Get(), Runs({7}).Get(), nullptr, &status_);
    const auto second = Runs({8});
    EXPECT_EQ(gorqDragDropGetDataObject(dragDrop_.Get(), second.Get(), data, &status_), data);
    EXPECT_TRUE(gorqDragDropContainsORQFormat(dragDrop_.Get(), data, &status_));
    const std::unique_ptr<String> key(gorqDragDropGetPersistentKey(dragDrop_.Get(), data, &status_));
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(key->View(), second->GetPersistentKey().View());
    EXPECT_THAT(Names(gorqDragDropCreateContainer(dragDrop_.Get(), data, environment_.Get(), &status_)),
                testing::ElementsAre(L"Full load"));
    EXPECT_EQ(data->Release(), 0u);
    EXPECT_EQ(kit::Query<hv::orq::IDragDrop>(dragDrop_.Get()).Get(), dragDrop_.Get());
}

TEST_F(DragDropApi, FailuresBecomeTheStatusOrAnException) {
    const kit::ComPtr<IDataObject> empty = kit::CreateDataObject();
    const struct {
        std::function<bool(long*)> call;
        long status;
    } cases[] = {
        {[&](long* s) { return gorqContainsORQFormat(empty.Get(), s); }, 0},
        {[&](long* s) { return gorqContainsORQFormat(nullptr, s); }, -1010},
        {[&](long* s) { return gorqGetDataObject(nullptr, empty.Get(), s); }, -1010},
        {[&](long* s) { return gorqGetPersistentKey(nullptr, s); }, -1010},
        {[&](long* s) { return gorqGetPersistentKey(empty.Get(), s); }, -1005},
        {[&](long* s) { return gorqCreateContainer(empty.Get(), nullptr, s); }, -1010},
        {[&](long* s) { return gorqCreateContainer(empty.Get(), environment_.Get(), s); }, -1005},
        {[&](long* s) { return gorqDragDropGetDataObject(nullptr, Runs({7}).Get(), nullptr, s); }, -1010},
        {[&](long* s) { return gorqDragDropCreateContainer(nullptr, empty.Get(), environment_.Get(), s); },
         -1010},
        {[&](long* s) { return gorqDragDropGetPersistentKey(nullptr, empty.Get(), s); }, -1010},
        {[&](long* s) { return gorqDragDropContainsORQFormat(nullptr, empty.Get(), s); }, -1010},
        {[&](long* s) { return gorqCreateDragDrop(&(*s = -1)); }, -1},
    };
    for (const auto& c : cases) {
        long status = 0;
        EXPECT_FALSE(c.call(&status)) << &c - cases;
        EXPECT_EQ(status, c.status) << &c - cases;
    }
    EXPECT_THAT([&] { hv::orq::GetPersistentKey(empty.Get()); },
                testing::Throws<hv::orq::Exception>(testing::Property(&hv::orq::Exception::GetCode, -1005)));
}

}  // namespace
}  // namespace gorq::test
