// The controls of gorq.dll leave nothing behind. GORQ_LEAK_ROUNDS=1000 asks for more rounds than the default.

#include <windows.h>

#include <commctrl.h>
#include <olectl.h>

#include <iostream>
#include <memory>

#include <gtest/gtest.h>

#include "abuse/leaks/Census.h"
#include "kit/ole/Bstr.h"
#include "kit/ui/Handles.h"
#include "support/Environment.h"
#include "support/HostedBrowser.h"
#include "support/MessagePump.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

kit::ComPtr<IFontDisp> MakeFont() {
    FONTDESC look = {sizeof look, const_cast<wchar_t*>(L"Arial"), {.int64 = 100'000}};
    kit::ComPtr<IFontDisp> font;
    OleCreateFontIndirect(&look, IID_PPV_ARGS(font.GetAddressOf()));
    return font;
}

long CountOf(IORQTreeNodeBrowser& control, HRESULT (IORQTreeNodeBrowser::*property)(ITNBElements**)) {
    kit::ComPtr<ITNBElements> elements;
    kit::ComPtr<ITNBElement> first;
    long count = 0;
    (control.*property)(elements.GetAddressOf());
    elements->Item(1, first.GetAddressOf());
    elements->get_Count(&count);
    return count;
}

class Leaks : public testing::Test {
protected:
    Census Count() const { return Census::Take(store_.Get()); }

    void ExpectLevel(const std::function<void()>& round) const {
        // The platform fills its caches during the first rounds.
        constexpr int kFirstRounds = 3;
        const int rounds = NumberFromEnvironment("GORQ_LEAK_ROUNDS", 10);
        for (int count = 0; count < kFirstRounds; ++count) round();
        PumpMessages();
        const Census before = Count();
        for (int count = 0; count < rounds; ++count) round();
        PumpMessages();
        const Census growth = Count() - before;
        std::cout << "From " << before << "\n" << rounds << " rounds add " << growth << "\n";
        EXPECT_EQ(growth, Census{});
    }

    TestStore store_;
};

TEST_F(Leaks, AreSeenByEveryCount) {
    const TestWindow parent(10, 10);
    const auto growthWith = [&](const auto& make) {
        const Census before = Count();
        const auto held = make();
        return Count() - before;
    };
    const auto window = [](HWND above) {
        auto made = std::make_unique<kit::Window>();
        made->Create({.parent = above, .style = above ? DWORD{WS_CHILD} : WS_POPUP});
        return made;
    };
    EXPECT_EQ(growthWith([] { return std::make_unique<TestStore*>(); }).heapBlocks, 1);
    EXPECT_GE(growthWith([] { return kit::Bstr(std::wstring(100, L'x')); }).heapBlocks, 1);
    // A window that the system opens for the thread meanwhile counts once; the next count has it already.
    const auto windowGrowth = [&](HWND above) {
        const int growth = growthWith([&] { return window(above); }).windows;
        return growth == 1 ? growth : growthWith([&] { return window(above); }).windows;
    };
    for (HWND above : {parent.Handle(), HWND{}, HWND_MESSAGE}) EXPECT_EQ(windowGrowth(above), 1);
    const LOGFONTW look = {};
    EXPECT_EQ(growthWith([&] { return kit::UniqueFont(CreateFontIndirectW(&look)); }).gdiObjects, 1);
    EXPECT_EQ(growthWith([&] { return store_.Object(L"Run", 7); }).storeReferences, 1);
}

TEST_F(Leaks, NoneByTheTreeNodeBrowser) {
    const TestConfiguration configuration;
    ExpectLevel([&] {
        const HostedBrowser host;
        const auto control = host.Control();
        control->put_Font(MakeFont().Get());
        host.Open(store_.Get(), configuration.Path());
        // Opens the root and the last project, marks its last run and selects the one before.
        for (const WPARAM key : {VK_HOME, VK_RIGHT, VK_END, VK_RIGHT, VK_END, VK_SPACE, VK_UP})
            SendMessageW(host.TreeWindow(), WM_KEYDOWN, key, 0);
        PumpMessages();
        kit::Bstr settings;
        control->get_UserSettings(settings.Receive());
        control->put_UserSettings(settings.Get());
        control->RefreshAll();
        PumpMessages();
        ASSERT_EQ(CountOf(*control.Get(), &IORQTreeNodeBrowser::get_MarkedElements), 1);
        ASSERT_EQ(CountOf(*control.Get(), &IORQTreeNodeBrowser::get_SelectedElements), 1);
    });
}

TEST_F(Leaks, NoneByThePropertyList) {
    ExpectLevel([&] {
        const HostedControl host(__uuidof(ORQPropertyList));
        const auto control = host.As<IORQPropertyList>();
        control->put_Font(MakeFont().Get());
        control->put_Instance(store_.Object(L"Run", 7).Get());
        control->Refresh();
        HWND list = GetWindow(host.ControlWindow(), GW_CHILD);
        SendMessageW(list, WM_KEYDOWN, VK_END, 0);
        PumpMessages();
        ASSERT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    });
}

}  // namespace
}  // namespace gorq::test
