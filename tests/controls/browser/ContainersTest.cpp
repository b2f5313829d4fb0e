// Containers call the OLE interfaces in different orders, and leave different steps out.

#include <windows.h>

#include <commctrl.h>

#include <gmock/gmock.h>

#include "kit/ole/ControlSite.h"
#include "support/FindExport.h"
#include "support/HostedBrowser.h"
#include "support/LateBound.h"
#include "support/ListProbe.h"
#include "support/References.h"
#include "support/TestStore.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

// Runs each test once per control, with the ProgID as the parameter. The control starts without a
// site, so a test decides when it gets one.
class ContainersTest : public testing::TestWithParam<const wchar_t*> {
protected:
    ContainersTest() {
        kit::ThrowIfFailed(CLSIDFromProgID(GetParam(), &id_));
        kit::ThrowIfFailed(
            CoCreateInstance(id_, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(control_.GetAddressOf())));
    }
    // Makes the control leave its window and let go of the site while the frame still exists, even
    // when a test stopped early.
    ~ContainersTest() override { control_->SetClientSite(nullptr); }

    // No site is passed with the verb, so the control has to rely on the one from SetClientSite.
    HRESULT DoVerb(LONG verb) const { return control_->DoVerb(verb, nullptr, nullptr, 0, nullptr, nullptr); }
    kit::ComPtr<IOleInPlaceObject> InPlace() const { return kit::Query<IOleInPlaceObject>(control_.Get()); }

    // Returns the control's outer window, the frame's first child, or null if activation created
    // none. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    HWND Activate() const {
        EXPECT_EQ(control_->SetClientSite(site_.Get()), S_OK);
        EXPECT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
        return GetWindow(frame_.Handle(), GW_CHILD);
    }

    CLSID id_ = {};
    // Must stay ahead of site_, which is built from its handle.
    TestWindow frame_;
    kit::ComPtr<kit::ControlSite> site_ = kit::MakeCom<kit::ControlSite>(frame_.Handle(), nullptr);
    kit::ComPtr<IOleObject> control_;
};

TEST_P(ContainersTest, TheSiteMayComeLateAndGoAtAnyTime) {
    const RECT bounds = frame_.ClientRect();
    // Without a site only activation is an error; hiding, moving, deactivating and closing have
    // nothing to do and succeed.
    EXPECT_EQ(DoVerb(OLEIVERB_UIACTIVATE), E_UNEXPECTED);
    EXPECT_EQ(DoVerb(OLEIVERB_HIDE), S_OK);
    EXPECT_EQ(InPlace()->SetObjectRects(&bounds, nullptr), S_OK);
    EXPECT_EQ(InPlace()->InPlaceDeactivate(), S_OK);
    EXPECT_EQ(control_->Close(OLECLOSE_SAVEIFDIRTY), S_OK);

    // The second round shows that a control that lost its site can be activated again with the
    // same one.
    for (int round = 0; round < 2; ++round) {
        HWND window = Activate();
        EXPECT_EQ(DoVerb(OLEIVERB_UIACTIVATE), S_OK);
        // IsChild is false for the window itself, so the focus must be on something inside it.
        EXPECT_TRUE(IsChild(window, GetFocus()));
        // Some containers initialise the control only after activating it, and that has to work
        // too.
        EXPECT_EQ(kit::Query<IPersistStreamInit>(control_.Get())->InitNew(), S_OK);

        EXPECT_EQ(control_->SetClientSite(nullptr), S_OK);
        EXPECT_FALSE(IsWindow(window));
        // One reference each, the fixture's own: neither side still holds the other.
        EXPECT_EQ(References(site_->Unknown()), 1U);
        EXPECT_EQ(References(control_.Get()), 1U);
    }
}

TEST_P(ContainersTest, HidingKeepsTheWindow) {
    HWND window = Activate();
    EXPECT_EQ(DoVerb(OLEIVERB_HIDE), S_OK);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_P(ContainersTest, AClippedControlKeepsItsSize) {
    HWND window = Activate();
    // The position is 300 by 200. It overlaps the clip from (50, 20) to (310, 120); less the
    // origin (10, 20), that is the visible part from (40, 0) to (300, 100).
    const RECT position = {10, 20, 310, 220};
    const RECT clip = {50, 0, 640, 120};
    const RECT visible = {40, 0, 300, 100};
    RECT found = {};
    ASSERT_EQ(InPlace()->SetObjectRects(&position, &clip), S_OK);
    // Measures the inner window, since the contents must keep their full size and not shrink to
    // the clip.
    GetClientRect(GetWindow(window, GW_CHILD), &found);
    EXPECT_EQ(std::pair(found.right, found.bottom), std::pair(300L, 200L));
    GetWindowRgnBox(window, &found);
    EXPECT_TRUE(EqualRect(&found, &visible));

    // A clip equal to the position cuts nothing off, so the earlier region has to be removed.
    ASSERT_EQ(InPlace()->SetObjectRects(&position, &position), S_OK);
    EXPECT_EQ(GetWindowRgnBox(window, &found), ERROR) << "no region is left";
}

// Wine forgives it, but a dialog on Windows hangs over a control parent inside a window that is none.
TEST_P(ContainersTest, IsASingleStopInADialog) {
    HWND window = Activate();
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP);
    const auto expectNoControlParent = [](HWND each, LPARAM) -> BOOL {
        EXPECT_FALSE(GetWindowLongW(each, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
        return TRUE;
    };
    // EnumChildWindows also visits nested windows, so the style is ruled out at every depth.
    EnumChildWindows(frame_.Handle(), expectNoControlParent, 0);
}

TEST_P(ContainersTest, RefusesAggregationAndInterfacesThatItLacks) {
    // COM requires an aggregating caller to ask for IUnknown, so the first case can fail only
    // because of the outer object.
    const std::tuple<IUnknown*, IID, HRESULT> cases[] = {
        {site_->Unknown(), IID_IUnknown, CLASS_E_NOAGGREGATION},
        {nullptr, IID_IPersistStorage, E_NOINTERFACE}};
    for (const auto& [outer, iid, code] : cases) {
        // Starts out non-null, so that a failure which forgets to clear the pointer is noticed.
        void* object = this;
        EXPECT_EQ(CoCreateInstance(id_, outer, CLSCTX_INPROC_SERVER, iid, &object), code);
        EXPECT_FALSE(object);
    }
    EXPECT_EQ(References(site_->Unknown()), 1U);
}

INSTANTIATE_TEST_SUITE_P(Controls, ContainersTest,
                         testing::Values(L"GORQ.TreeNodeBrowserCtrl.1", L"GORQ.PropertyListCtrl.1"));

TEST(ContainerInsideAnEvent, MayGiveUpTheControlWhileItIsBeingActivated) {
    const TestWindow frame;
    const auto site = kit::MakeCom<kit::ControlSite>(frame.Handle(), nullptr);
    HostedBrowser host(HostedControl::Start::Inactive);
    // The temporary smart pointer is gone after this line, so the raw pointer holds no reference.
    // ReleaseControl in the event can then give up the last one while DoVerb is still running, and
    // the control has to survive until that call returns.
    IOleObject* control = host.As<IOleObject>().Get();
    host.Events().On(eEventGetMainWnd, [&](const auto&) {
        control->Close(OLECLOSE_NOSAVE);
        host.ReleaseControl();
    });
    control->SetClientSite(site.Get());
    EXPECT_EQ(control->DoVerb(OLEIVERB_UIACTIVATE, nullptr, nullptr, 0, nullptr, nullptr), E_FAIL);
    EXPECT_FALSE(GetWindow(frame.Handle(), GW_CHILD));
    EXPECT_EQ(References(site->Unknown()), 1U) << "the control must have ended";
}

TEST(PlatformContainer, CreatesTheBrowserByItsNameAndEndsItWithItsWindow) {
    const TestStore store;
    const TestConfiguration configuration;
    const ULONG before = References(store.Get());
    // Looked up at run time, so the test does not link against atl.dll.
    const auto create =
        FindExport<HRESULT(LPCOLESTR, HWND, IStream*, IUnknown**, IUnknown**, REFIID, IUnknown*)>(
            L"atl.dll", "AtlAxCreateControlEx");
    TestWindow frame;
    kit::ComPtr<IUnknown> container;
    kit::ComPtr<IUnknown> control;
    ASSERT_EQ(create(L"GORQ.TreeNodeBrowserCtrl.1", frame.Handle(), nullptr, container.GetAddressOf(),
                     control.GetAddressOf(), IID_NULL, nullptr),
              S_OK);
    EXPECT_EQ(LateBound(control)
                  .Call(L"OpenStore", static_cast<IUnknown*>(store.Get()), configuration.Path())
                  .scode,
              S_OK);
    EXPECT_THAT(ListColumnTexts(VisibleDescendants(frame.Handle(), WC_LISTVIEWW).at(0), 0),
                testing::ElementsAre(L"Engine lab"));

    // Only the window and the container keep the control now. The store's count returns to its old
    // value only if their end also ends the control.
    control.Reset();
    frame.Destroy();
    container.Reset();
    EXPECT_EQ(References(store.Get()), before);
}

}  // namespace
}  // namespace gorq::test
