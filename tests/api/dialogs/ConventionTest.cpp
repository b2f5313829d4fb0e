#include "Host.h"
#include "product/core/IEnvironment.h"
#include "standins/orq/OrqHost.h"

namespace gorq::test {
namespace {

using hv::orq::IDialogs;
using Convention = Host;

// Calls an export with `text` for each of its texts.
struct Export {
    const char* name;
    std::function<void(IDialogs* dialogs, String* text, long* status)> call;
};

unsigned long filterIndex = 0;

const Export kTextExports[] = {
    {"gorqShowTreeNodeBrowser",
     [](auto, auto t, auto s) { EXPECT_FALSE(gorqShowTreeNodeBrowser(nullptr, t, t, t, nullptr, s)); }},
    {"gorqVerifyAuthentication", [](auto, auto t, auto s) { gorqVerifyAuthentication(nullptr, t, t, t, s); }},
    {"gorqShowDataStoreBrowser", [](auto, auto t, auto s) { gorqShowDataStoreBrowser(t, t, t, s); }},
    {"gorqEditDataStoreParameter", [](auto, auto t, auto s) { gorqEditDataStoreParameter(t, t, t, t, s); }},
    {"gorqLoadDataStoreParameter", [](auto, auto t, auto s) { gorqLoadDataStoreParameter(t, t, t, s); }},
    {"gorqSaveDataStoreParameter", [](auto, auto t, auto s) { gorqSaveDataStoreParameter(t, t, t, s); }},
    {"gorqGetFilename",
     [](auto, auto t, auto s) { EXPECT_FALSE(gorqGetFilename(t, &filterIndex, t, t, t, t, t, 0, s)); }},
};

const Export kObjectExports[] = {
    {"gorqDialogsShowTreeNodeBrowser",
     [](auto d, auto t, auto s) {
         EXPECT_FALSE(gorqDialogsShowTreeNodeBrowser(d, nullptr, t, t, t, nullptr, s));
     }},
    {"gorqDialogsVerifyAuthentication",
     [](auto d, auto t, auto s) { gorqDialogsVerifyAuthentication(d, nullptr, t, t, t, s); }},
    {"gorqDialogsShowDataStoreBrowser",
     [](auto d, auto t, auto s) { gorqDialogsShowDataStoreBrowser(d, t, t, t, s); }},
    {"gorqDialogsEditDataStoreParameter",
     [](auto d, auto t, auto s) { gorqDialogsEditDataStoreParameter(d, t, t, t, t, s); }},
    {"gorqDialogsLoadDataStoreParameter",
     [](auto d, auto t, auto s) { gorqDialogsLoadDataStoreParameter(d, t, t, t, s); }},
    {"gorqDialogsSaveDataStoreParameter",
     [](auto d, auto t, auto s) { gorqDialogsSaveDataStoreParameter(d, t, t, t, s); }},
    {"gorqDialogsGetFilename",
     [](auto d, auto t, auto s) {
         EXPECT_FALSE(gorqDialogsGetFilename(d, t, &filterIndex, t, t, t, t, t, 0, s));
     }},
};

bool IsExported(const char* name) {
    return GetProcAddress(GetModuleHandleW(L"gorq.dll"), name) != nullptr;
}

long StatusAfter(const Export& function, IDialogs* dialogs, String* text, long status) {
    function.call(dialogs, text, &status);
    return status;
}

TEST_F(Convention, APlainFunctionRespectsTheStatusAndRefusesANullText) {
    for (const auto* table : {&kTextExports, &kObjectExports}) {
        for (const Export& function : *table) {
            SCOPED_TRACE(function.name);
            EXPECT_TRUE(IsExported(function.name));
            String text;
            function.call(dialogs.Get(), &text, nullptr);
            EXPECT_EQ(StatusAfter(function, dialogs.Get(), &text, -5), -5);
            EXPECT_EQ(StatusAfter(function, dialogs.Get(), nullptr, 5), -1010);
        }
    }
    const String text;
    EXPECT_FALSE(gorqGetFilename(&text, nullptr, &text, &text, &text, &text, &text, 0, &status));
    EXPECT_EQ(status, -1010);
}

TEST_F(Convention, AnObjectFunctionRefusesANullObject) {
    for (const Export& function : kObjectExports) {
        String text;
        EXPECT_EQ(StatusAfter(function, nullptr, &text, 0), -1010) << function.name;
        EXPECT_EQ(StatusAfter(function, nullptr, &text, -5), -5) << function.name;
    }
    gorqDialogsClearTreeNodeBrowserCache(nullptr, nullptr, &status);
    EXPECT_EQ(status, -1010);
}

TEST_F(Convention, ClearingTheCacheNeedsAStore) {
    EXPECT_EQ(FailureOf([] { hv::orq::ClearTreeNodeBrowserCache(nullptr); }),
              L"-1011 invalid store parameter");
    gorqClearTreeNodeBrowserCache(nullptr, &status);
    EXPECT_EQ(std::exchange(status, 0), -1011);
    gorqDialogsClearTreeNodeBrowserCache(dialogs.Get(), nullptr, &status);
    EXPECT_EQ(status, -1011);
    EXPECT_TRUE(IsExported("gorqClearTreeNodeBrowserCache") &&
                IsExported("gorqDialogsClearTreeNodeBrowserCache"));
}

TEST_F(Convention, TheDialogsObjectHoldsItsEnvironmentUntilItsLastRelease) {
    EXPECT_TRUE(IsExported("gorqCreateDialogs"));
    EXPECT_FALSE(gorqCreateDialogs(nullptr, &status));
    EXPECT_EQ(status, -1010);
    EXPECT_EQ(FailureOf([] { hv::orq::gorqCreateDialogs(nullptr); }), L"-1010 environment must not be NULL");

    hv::orq::IEnvironment* environment = nullptr;
    ASSERT_EQ(orqCreateEnvironment(&environment), S_OK);
    status = 3;
    IDialogs* object = gorqCreateDialogs(environment, &status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(kit::Query<IDialogs>(object).Get(), object);
    EXPECT_EQ(kit::Query<IUnknown>(object).Get(), object);
    EXPECT_FALSE(kit::Query<IDispatch>(object));
    EXPECT_EQ(environment->AddRef(), 3U);
    EXPECT_EQ(object->Release(), 0U);
    EXPECT_EQ(environment->Release(), 1U);
    environment->Release();
}

}  // namespace
}  // namespace gorq::test
