/*
 * Checks which objects handed out by the browser control still work after the control is released,
 * and how the control copes with losing its window, changing containers or never being active.
 * Each test takes its interfaces from a living, opened control, then ends or disturbs that control
 * through the host and calls the same interfaces again. A refused call has to report
 * RPC_E_DISCONNECTED, so holding a stale pointer is an error but not a crash.
 */
#include "OpenBrowserTest.h"
#include "support/References.h"

namespace gorq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using LifetimeTest = OpenBrowserTest;

TEST_F(LifetimeTest, SubObjectsDieWithTheControlButAnElementKeepsItsInstance) {
    Mark(L"Idle");
    const auto tree = host_.BrowseTree();
    const auto list = Get(Control(), &Browser::get_SearchList);
    const auto marked = Get(Control(), &Browser::get_MarkedElements);
    const auto font = Get(Control(), &Browser::get_Font);
    kit::ComPtr<ITNBElement> element;
    ASSERT_EQ(marked->Item(1, element.GetAddressOf()), S_OK);

    host_.Events().Clear();
    host_.ReleaseControl();
    EXPECT_EQ(tree->put_CanSplit(0), RPC_E_DISCONNECTED);
    EXPECT_EQ(list->put_Caption(nullptr), RPC_E_DISCONNECTED);
    EXPECT_EQ(marked->Remove(1), RPC_E_DISCONNECTED);
    EXPECT_EQ(CodeOf([&] { LateBound(marked).Get(L"Count"); }), RPC_E_DISCONNECTED);
    // The font is a separate object that doesn't need the control, so it still accepts changes.
    EXPECT_EQ(CodeOf([&] { LateBound(font).Put(L"Bold", true); }), S_OK);
    EXPECT_EQ(ElementName(element.Get()), L"Idle");
}

TEST_F(LifetimeTest, ACallOnASubObjectHoldsTheControlThatAnEventReleases) {
    Mark(L"Idle");
    const auto marked = Get(Control(), &Browser::get_MarkedElements);
    host_.Deactivate();
    // The handler releases the control in the middle of Remove. The first call still has to finish
    // with S_OK, so it must keep the control alive until it returns; the second call then finds it
    // gone.
    host_.Events().On(eEventMarkingChanged, [&](const auto&) { host_.ReleaseControl(); });
    EXPECT_EQ(marked->Remove(1), S_OK);
    EXPECT_EQ(marked->Remove(1), RPC_E_DISCONNECTED);
}

TEST_F(LifetimeTest, EverythingIsBackInANewContainer) {
    Mark(L"Idle");
    const auto rows = Rows();
    host_.Deactivate();
    EXPECT_FALSE(host_.ControlWindow());
    // Marks belong to the control and not to its window, so they can be read while there is none.
    EXPECT_THAT(host_.Marked(), ElementsAre(L"Idle"));

    host_.Activate();
    EXPECT_EQ(Rows(), rows);
    Mark(L"Frost");
    EXPECT_THAT(host_.Marked(), ElementsAre(L"Idle", L"Frost"));
}

TEST_F(LifetimeTest, AWindowDestroyedBehindItsBackIsMadeAgain) {
    DestroyWindow(host_.ControlWindow());
    // Property changes and a refresh must succeed while the window is missing; activation below
    // brings back the window, its rows and the focus.
    EXPECT_EQ(Control()->put_ShowSearchList(0), S_OK);
    EXPECT_EQ(Control()->RefreshAll(), S_OK);

    ASSERT_EQ(host_.As<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE, nullptr, nullptr, 0, nullptr, nullptr),
              S_OK);
    EXPECT_THAT(Rows(), Contains(L"Start-up"));
    EXPECT_EQ(GetFocus(), host_.TreeWindow());
}

TEST_F(LifetimeTest, TheBrowserFollowsTheContainersSize) {
    host_.Resize(500, 300);
    RECT browser = {};
    GetClientRect(GetWindow(host_.ControlWindow(), GW_CHILD), &browser);
    EXPECT_EQ(std::pair(browser.right, browser.bottom), std::pair(500L, 300L));
}

TEST(LifetimeWithoutWindow, AControlThatWasNeverActiveLetsGoOfItsStore) {
    const TestStore store;
    HostedBrowser host(HostedControl::Start::Inactive);
    // The count is compared with this starting value, since the store already has references of
    // its own.
    const ULONG before = References(store.Get());
    host.Open(store.Get(), TestConfiguration().Path());
    EXPECT_GT(References(store.Get()), before);
    host.ReleaseControl();
    EXPECT_EQ(References(store.Get()), before);
}

}  // namespace
}  // namespace gorq::test
