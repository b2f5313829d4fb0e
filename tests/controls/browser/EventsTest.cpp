/*
 * Checks which events the browser fires, in which order, with which argument types, and what a
 * host may do while one is running. Tests act through keys, the mouse or the control's methods,
 * then read what the recorder behind host_.Events() has collected. Reactions set with On() run
 * inside the event and can write to arguments passed by reference. The recorder is usually cleared
 * after the setup, so that the setup's own events do not count. The parameterised tests at the end
 * refresh, switch the store or release the control from within an event.
 */
#include "OpenBrowserTest.h"
#include "support/Modal.h"

namespace gorq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class EventsTest : public OpenBrowserTest {
protected:
    // Gives the arguments of the latest event of this kind; read them before clearing the recorder
    // or causing that event again.
    const std::vector<kit::Variant>& Arguments(DISPID event) { return host_.Events().Last(event).arguments; }
};

TEST_F(EventsTest, KeysFireFocusSelectionAndMarkingWithTheDeclaredTypes) {
    Select(L"Frost");
    host_.Events().Clear();
    PressKey(VK_DOWN, {VK_SHIFT});
    const auto& focus = Arguments(eEventFocusChanged);
    EXPECT_EQ(ElementName(focus.at(0).pdispVal), L"Full load");
    // The modifiers arrive as mouse key flags, MK_SHIFT, although a key caused the event.
    EXPECT_EQ(std::pair(focus.at(1).vt, focus.at(1).ulVal), std::pair(VARTYPE{VT_UI4}, ULONG{MK_SHIFT}));
    EXPECT_EQ(focus.at(2).lVal, eBrowseTree);
    EXPECT_EQ(host_.Events().Count(eEventSelectionChanged), 1);

    host_.Events().Clear();
    PressKey(VK_SPACE);
    // Space fires one marking event per selected element, here two after Shift+Down, and the key
    // event follows last.
    EXPECT_THAT(host_.Events().Ids(),
                ElementsAre(eEventMarkingChanged, eEventMarkingChanged, eEventElementKeyPressed));
    const auto& key = Arguments(eEventElementKeyPressed);
    EXPECT_EQ(std::pair(key.at(1).vt, key.at(1).iVal), std::pair(VARTYPE{VT_I2}, SHORT{VK_SPACE}));

    PressKey(VK_HOME);
    // The argument keeps its type VT_DISPATCH with a null pointer, so a host has to test for null.
    EXPECT_EQ(Arguments(eEventFocusChanged).at(0).vt, VT_DISPATCH);
    EXPECT_FALSE(Arguments(eEventFocusChanged).at(0).pdispVal) << "the root is no element";
}

TEST_F(EventsTest, TheLowerTreeAndTheListsNameTheirComponents) {
    Select(L"Idle");
    // Keys go to the window with the focus, so the click on each point chooses the component. The
    // lower tree reports the same value as the upper one.
    const std::pair<POINT, long> places[] = {
        {ListCellPoint(host_.FrontList(), 0), eAttributeList},
        {host_.PointOf(L"Engine lab", HostedBrowser::Tree::Lower), eBrowseTree}};
    for (const auto& [point, component] : places) {
        Click(point);
        host_.Events().Clear();
        PressKey('Q');
        EXPECT_EQ(Arguments(eEventElementKeyPressed).at(3).lVal, component);
    }
}

TEST_F(EventsTest, TheHostMayKeepABranchShut) {
    // The second argument refers to a long that starts as 1; writing 0 stops the branch from
    // opening.
    host_.Events().On(eEventElementDoubleClicked, [](const auto& arguments) { *arguments[1].plVal = 0; });
    DoubleClick(host_.PointOf(L"Endurance"));
    EXPECT_EQ(ElementName(Arguments(eEventElementDoubleClicked).at(0).pdispVal), L"Endurance");
    // The recorder keeps the value as it was passed, not the 0 that the reaction wrote.
    EXPECT_EQ(Arguments(eEventElementDoubleClicked).at(1).lVal, 1);
    EXPECT_THAT(Rows(), Not(Contains(L"Night")));

    // An empty function removes the reaction, and the same double click now opens the branch.
    host_.Events().On(eEventElementDoubleClicked, {});
    DoubleClick(host_.PointOf(L"Endurance"));
    EXPECT_THAT(Rows(), Contains(L"Night"));
}

TEST_F(EventsTest, TheHostMaySuppressTheMenu) {
    const auto open = [&] { RightClick(host_.PointOf(L"Endurance")); };
    EXPECT_TRUE(ReadMenu(open));
    EXPECT_EQ(ElementName(Arguments(eEventShowingContextMenu).at(0).pdispVal), L"Endurance");
    // Here the flag is the third argument, and 0 keeps the menu from appearing.
    host_.Events().On(eEventShowingContextMenu, [](const auto& arguments) { *arguments[2].plVal = 0; });
    EXPECT_FALSE(ReadMenu(open));
}

TEST_F(EventsTest, FrozenEventsAreDropped) {
    const auto control = host_.As<IOleControl>();
    // Freezes are counted: two freezes and one thaw leave one, so events are still held back.
    control->FreezeEvents(TRUE);
    control->FreezeEvents(TRUE);
    control->FreezeEvents(FALSE);
    Mark(L"Idle");
    EXPECT_THAT(host_.Events().Ids(), IsEmpty());
    control->FreezeEvents(FALSE);
    PressKey(VK_SPACE);
    // A count of one shows that the frozen events were dropped and not delivered late.
    EXPECT_EQ(host_.Events().Count(eEventMarkingChanged), 1);
}

TEST_F(EventsTest, EverySinkIsCalledUnlessItIsDisconnectedMeanwhile) {
    EventRecorder second(Control().Get());
    EventRecorder third(Control().Get());
    // The host's recorder connected first, so its reaction removes the second sink while the same
    // event is still going round. The control must notice that before it reaches the second, and
    // must still call the third.
    host_.Events().On(eEventElementKeyPressed, [&](const auto&) { second.Disconnect(); });
    PressKey('Q');
    EXPECT_EQ(second.Count(eEventElementKeyPressed), 0);
    EXPECT_EQ(third.Count(eEventElementKeyPressed), 1);

    kit::ComPtr<IEnumConnectionPoints> points;
    kit::ComPtr<IConnectionPoint> point;
    kit::ComPtr<IEnumConnections> connections;
    ASSERT_EQ(host_.As<IConnectionPointContainer>()->EnumConnectionPoints(points.GetAddressOf()), S_OK);
    ASSERT_EQ(points->Next(1, point.GetAddressOf(), nullptr), S_OK);
    ASSERT_EQ(point->EnumConnections(connections.GetAddressOf()), S_OK);
    // Two sinks are left, the host's and the third; the disconnected one must not show up as an
    // empty entry.
    EXPECT_EQ(connections->Skip(2), S_OK);
    EXPECT_EQ(connections->Skip(1), S_FALSE);
}

TEST_F(EventsTest, ASinkRefusesArgumentsThatAreNotThere) {
    kit::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(kit::Query<IConnectionPointContainer>(Control().Get())
                  ->FindConnectionPoint(__uuidof(IORQTreeNodeBrowserEvents), point.GetAddressOf()),
              S_OK);
    kit::ComPtr<IEnumConnections> connections;
    ASSERT_EQ(point->EnumConnections(connections.GetAddressOf()), S_OK);
    CONNECTDATA recorder = {};
    ASSERT_EQ(connections->Next(1, &recorder, nullptr), S_OK);
    // Next hands over a reference with pUnk, which Adopt takes on so that it is released.
    const auto sink = kit::Query<IDispatch>(kit::Adopt(recorder.pUnk).Get());
    // Announces three arguments but supplies no array; the sink must refuse it before reading or
    // recording anything.
    DISPPARAMS missing = {nullptr, nullptr, 3, 0};
    EXPECT_EQ(
        sink->Invoke(eEventFocusChanged, IID_NULL, 0, DISPATCH_METHOD, &missing, nullptr, nullptr, nullptr),
        E_INVALIDARG);
    EXPECT_EQ(host_.Events().Count(eEventFocusChanged), 0);
}

TEST_F(EventsTest, AcceleratorsAreTakenThroughTheHost) {
    const auto translate = [&](WPARAM key, bool control) {
        BYTE keys[256] = {};
        // The message carries no modifiers, so Ctrl is set in the thread's key table, where the
        // high bit 0x80 means that a key is down.
        keys[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG message = {.hwnd = host_.TreeWindow(), .message = WM_KEYDOWN, .wParam = key};
        return host_.As<IOleInPlaceActiveObject>()->TranslateAccelerator(&message);
    };
    EXPECT_EQ(translate('X', true), S_OK);
    // S_FALSE leaves the plain letter to the host, which then handles it as an ordinary message.
    EXPECT_EQ(translate('X', false), S_FALSE);
}

TEST(EventsAtActivation, TheHostIsAskedForItsMainWindow) {
    HostedBrowser host(HostedControl::Start::Inactive);
    VARTYPE type = VT_EMPTY;
    // Set before activation, because the event comes during it. The type is read in the reaction
    // because the recorder stores the value and not the reference.
    host.Events().On(eEventGetMainWnd, [&](const auto& arguments) { type = arguments[0].vt; });
    host.Activate();
    EXPECT_THAT(host.Events().Ids(), ElementsAre(eEventGetMainWnd));
    EXPECT_EQ(type, VT_BYREF | VT_UINT);
}

// A host that follows the events must not keep an element that a refresh has taken away.
TEST_F(EventsTest, ARefreshThatChangesTheSelectionSaysSo) {
    const struct {
        const char* change;
        std::string store;
        std::vector<std::wstring> selected;
        int events;
    } cases[] = {
        {"vanished", SmallStoreWithoutFullLoad(), {}, 1},
        {"shown nowhere", SmallStoreWithFullLoadInNoProject(), {L"Full load"}, 0},
    };
    for (const auto& [change, store, selected, events] : cases) {
        // The round before replaced the file, so each round starts by restoring and reloading the
        // full store.
        store_.File().Write(SmallStoreJson());
        EXPECT_EQ(Control()->RefreshAll(), S_OK);
        host_.Expand({L"Engine lab", L"Start-up"});
        Select(L"Full load");
        host_.Events().Clear();

        store_.File().Write(store);
        EXPECT_EQ(Control()->RefreshAll(), S_OK);
        EXPECT_EQ(host_.Selected(), selected) << change;
        EXPECT_EQ(host_.Events().Count(eEventSelectionChanged), events) << change;
        if (events != 0) {
            EXPECT_EQ(host_.Events().Ids().back(), eEventSelectionChanged) << "after the focus";
        }
    }
}

// What a host does inside an event, at every event that a user can bring about.
class ReentryTest : public EventsTest, public testing::WithParamInterface<enumEventId> {
protected:
    // Installs the reaction for the event under test, brings that event about by mouse, menu or
    // keys, and fails if the reaction never ran.
    void Provoke(const std::function<void()>& reaction) {
        const POINT project = host_.PointOf(L"Endurance");
        Select(L"Frost");
        bool reacted = false;
        // Adds an entry to the menu, so that there is something to choose when the choice itself
        // is the event under test.
        host_.Events().On(eEventShowingContextMenu,
                          [](const auto& arguments) { LateBound(arguments[1]).Call(L"Add", L"Plot", 900); });
        host_.Events().On(GetParam(), [&](const auto&) {
            // The flag is set before the reaction runs, so an event of the same kind caused by the
            // reaction does not start it again.
            if (!std::exchange(reacted, true)) reaction();
        });
        switch (GetParam()) {
            case eEventElementDoubleClicked:
                DoubleClick(project);
                break;
            case eEventShowingContextMenu:
            case eEventContextMenuPointSelected:
                ChooseFromMenu([&] { RightClick(project); }, L"Plot");
                break;
            default:
                // These two keys cover the remaining cases: Shift+Down moves the focus and extends
                // the selection, Space marks and reports a key. The second is sent even if the
                // reaction to the first has released the control.
                PressKey(VK_DOWN, {VK_SHIFT});
                PressKey(VK_SPACE);
        }
        // The reaction refers to local variables and must be gone before this function returns.
        host_.Events().On(GetParam(), {});
        EXPECT_TRUE(reacted);
    }
};

TEST_P(ReentryTest, Refreshing) {
    Provoke([&] { EXPECT_EQ(Control()->RefreshAll(), S_OK); });
    EXPECT_THAT(Rows(), Contains(L"Endurance"));
}

TEST_P(ReentryTest, OpeningAnotherStore) {
    const TestStore other(Replaced(SmallStoreJson(), "Engine lab", "Other lab"));
    Provoke(
        [&] { EXPECT_EQ(Control()->OpenStore(other.Get(), kit::Bstr(configuration_.Path()).Get()), S_OK); });
    EXPECT_EQ(Rows().at(0), L"Other lab");
    // Marks belong to the old store's elements and must not carry over to the new one.
    EXPECT_THAT(host_.Marked(), IsEmpty());
}

TEST_P(ReentryTest, ReleasingTheControl) {
    // Held across the release, so the tree object outlives its browser and has to answer with an
    // error instead of reaching for it.
    const auto tree = host_.BrowseTree();
    Provoke([&] { host_.ReleaseControl(); });
    EXPECT_EQ(tree->put_MaxData(5), RPC_E_DISCONNECTED) << "the control must have ended";
}

// Leaves out eEventGetMainWnd, which comes at activation, before Provoke could cause anything.
INSTANTIATE_TEST_SUITE_P(Events, ReentryTest,
                         testing::Values(eEventSelectionChanged, eEventMarkingChanged, eEventFocusChanged,
                                         eEventElementKeyPressed, eEventElementDoubleClicked,
                                         eEventShowingContextMenu, eEventContextMenuPointSelected));

}  // namespace
}  // namespace gorq::test
