// Real drags with the mouse, through OLE's drag loop.

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <functional>

#include "TransferFixture.h"
#include "kit/ole/ComObject.h"
#include "kit/ole/DataObject.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Handles.h"
#include "support/References.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

using Tree = HostedBrowser::Tree;

// Moves the window right by one browser width and keeps its size. Pumping lets the move and the
// painting happen before a test takes points from the window or looks at its pixels.
void MoveBesideTheBrowser(const kit::Window& window) {
    RECT rect = window.ScreenRect();
    OffsetRect(&rect, OpenBrowser::kWidth, 0);
    window.Move(rect);
    PumpMessages();
}

// Takes any drop, as a move where that is allowed.
class Target : public kit::ComObject<IDropTarget> {
public:
    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        // Later calls get the effect as a value to change, so the offer is kept from the first
        // one.
        allowed = *effect;
        return Accept(effect);
    }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override { return Accept(effect); }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        // The reference keeps the data alive after the drag, when the tests read it.
        dropped = data;
        return Accept(effect);
    }

    // Stays at none until a drag enters, by which tests tell that none arrived.
    DWORD allowed = DROPEFFECT_NONE;
    kit::ComPtr<IDataObject> dropped;

private:
    // An offer of copy and move is answered with move, an offer of copy alone with copy.
    HRESULT Accept(DWORD* effect) const {
        *effect = allowed & DROPEFFECT_MOVE ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
        return S_OK;
    }
};

// Another window, beside the browser.
class Receiver : public TestWindow {
public:
    Receiver() : TestWindow(OpenBrowser::kWidth / 2, OpenBrowser::kHeight) {
        MoveBesideTheBrowser(*this);
        kit::ThrowIfFailed(RegisterDragDrop(Handle(), target_.Get()));
    }
    // Runs before the base class's destructor, so the window still exists when its target is
    // revoked.
    ~Receiver() override { RevokeDragDrop(Handle()); }

    POINT Point() const { return CenterOf(Handle()); }
    DWORD Allowed() const { return target_->allowed; }
    // Before a drop the data object is null, and the tests expect no names from it.
    Texts Dropped() const { return CarriedInstances(target_->dropped.Get()); }

private:
    kit::ComPtr<Target> target_ = kit::MakeCom<Target>();
};

bool IsImageDragged() {
    return ImageList_GetDragImage(nullptr, nullptr) != nullptr;
}

// Whether the screen shows more than a plain window just to the right of a point.
bool IsImageBeside(POINT point) {
    // The receiver is half a browser wide, 240 pixels, so 40 pixels to the right of its center
    // still lie within it. A pixel of another color than the button face counts as the image.
    constexpr int kReach = 40;
    // A null window stands for the whole screen, where the drag image is drawn over the windows.
    const kit::ClientDc screen(nullptr);
    for (int x = point.x; x < point.x + kReach; ++x) {
        if (GetPixel(screen.Get(), x, point.y) != GetSysColor(COLOR_BTNFACE)) return true;
    }
    return false;
}

class DragOut : public TransferFixture {
protected:
    // The action runs when the mouse has reached the receiver and the button is still down. What
    // exists only during a drag has to be checked there.
    void DragToReceiver(const wchar_t* label, const std::function<void()>& beforeRelease = {}) {
        Drag(host_.PointOf(label), receiver_.Point(), {}, beforeRelease);
    }

    Receiver receiver_;
};

// The drag starts on Frost, the second of three, and still carries the three in the order in which
// they were selected.
TEST_F(DragOut, CarriesTheSelectionInItsOrderUnderAnImage) {
    Select({L"Idle", L"Frost", L"Full load"});
    DragToReceiver(L"Frost", [&] {
        SaveScreenshot(GetDesktopWindow(), L"drag");
        EXPECT_TRUE(IsImageBeside(receiver_.Point()));
    });

    EXPECT_EQ(receiver_.Dropped(), (Texts{L"Idle", L"Frost", L"Full load"}));
    // Copying is what the control offers unless the host changes the effect in the drag event.
    EXPECT_EQ(receiver_.Allowed(), DROPEFFECT_COPY);
    EXPECT_FALSE(IsImageBeside(receiver_.Point()));
    EXPECT_FALSE(IsImageDragged());
    EXPECT_EQ(host_.Events().Count(eEventDrag), 1);
    EXPECT_EQ(LastArgument<long>(eEventDrag, 1), MK_LBUTTON);
    EXPECT_EQ(LastArgument<long>(eEventDrag, 3), eBrowseTree);
}

// The host adds a move to the effect it gets by reference, so the receiver is offered both and
// takes the move. The tree still shows Idle, so a move is treated like a copy at the source.
TEST_F(DragOut, TheHostMayAllowAMoveWhichRemovesNothing) {
    host_.On(eEventDrag, [](const Arguments& arguments) { *arguments[2].pulVal |= DROPEFFECT_MOVE; });
    DragToReceiver(L"Idle");
    EXPECT_EQ(receiver_.Allowed(), DROPEFFECT_COPY | DROPEFFECT_MOVE);
    EXPECT_EQ(receiver_.Dropped(), Texts{L"Idle"});
    EXPECT_THAT(host_.Outline(), testing::Contains(L"  >Idle"));
}

TEST_F(DragOut, EscapeCancels) {
    // The key is queued while OLE's loop runs, so the loop itself takes it before the button goes
    // up.
    DragToReceiver(L"Idle", [] { QueueKey(VK_ESCAPE); });
    EXPECT_EQ(receiver_.Allowed(), DROPEFFECT_COPY) << "the drag had arrived";
    EXPECT_EQ(receiver_.Dropped(), Texts{});
    EXPECT_FALSE(IsImageBeside(receiver_.Point()));
    EXPECT_FALSE(IsImageDragged());
}

// A click raises no drag event, and neither does a drag once EnableDragDrop is off. The single
// count at the end covers both.
TEST_F(DragOut, DoesNotStartForAClickOrWhenSwitchedOff) {
    Click(host_.PointOf(L"Idle"));
    host_.Control()->put_EnableDragDrop(FALSE);
    DragToReceiver(L"Frost");
    EXPECT_EQ(host_.Events().Count(eEventDrag), 0);
}

TEST_F(DragOut, EndsWithTheEventWhenThereIsNothingToCarryOrTheButtonIsUp) {
    // In the first row nothing selected is an instance, in the second the host removes the
    // formats, and in the third the button goes up while the handler runs. The event is raised in
    // each, but no drag follows it.
    const struct {
        const wchar_t* label;
        EventRecorder::Handler handler;
    } cases[] = {
        {L"Engine lab", [](const Arguments&) {}},
        {L"Idle", [](const Arguments& arguments) { LateBound(arguments[0]).Call(L"RemoveAll"); }},
        // As a host does that shows a message box.
        {L"Frost", [](const Arguments&) { PumpUntil([] { return GetKeyState(VK_LBUTTON) >= 0; }); }},
    };
    for (const auto& c : cases) {
        // The difference of the pointers is the index of the row, which a failure then names.
        SCOPED_TRACE(&c - cases);
        host_.Events().Clear();
        host_.On(eEventDrag, c.handler);
        DragToReceiver(c.label, [] { EXPECT_FALSE(IsImageDragged()); });
        EXPECT_EQ(host_.Events().Count(eEventDrag), 1);
        // The receiver was not even entered, which is more than a drop refused.
        EXPECT_EQ(receiver_.Allowed(), DROPEFFECT_NONE);
    }
}

class DropOnTree : public TransferFixture {
protected:
    DropOnTree() { host_.Expand({L"Engine lab"}, Tree::Lower); }

    // The host accepts by writing to the effect it gets by reference. Unless it does, the effect
    // stays none and no drop event comes.
    void AcceptDrops() {
        host_.On(eEventDragOver, [](const Arguments& arguments) { *arguments[3].pulVal = DROPEFFECT_COPY; });
    }
};

TEST_F(DropOnTree, ReachesTheHostWithTheInstanceUnderTheMouse) {
    AcceptDrops();
    const POINT endurance = host_.PointOf(L"Endurance", Tree::Lower);
    // The third point is on Endurance's row but 120 pixels to the right of its label, where no
    // instance is hit. The last one is in the upper tree, so both trees take drops.
    const struct {
        POINT point;
        const wchar_t* where;
    } cases[] = {
        {endurance, L"Endurance"},
        {host_.PointOf(L"Engine lab", Tree::Lower), L""},
        {{endurance.x + OpenBrowser::kWidth / 4, endurance.y}, L""},
        {host_.PointOf(L"Empty"), L"Empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        host_.Events().Clear();
        // Shift is held only to see that the state of the keys reaches the host.
        Drag(host_.PointOf(L"Idle"), c.point, {VK_SHIFT});
        for (const DISPID event : {eEventDragOver, eEventDrop}) {
            const auto& arguments = host_.Events().Last(event).arguments;
            EXPECT_THAT(CarriedInstances(kit::Query<IDataObject>(arguments[0].punkVal).Get()),
                        testing::Contains(L"Idle"));
            EXPECT_EQ(ElementName(arguments[1].pdispVal), c.where);
            EXPECT_TRUE(arguments[2].ulVal & MK_SHIFT);
            // The record holds the effect as the host got it. It is none in the drop event too,
            // although the host had accepted in the event before.
            EXPECT_EQ(arguments[3].ulVal, DROPEFFECT_NONE);
            // The kind of tree comes last in both events, so it is taken from the end.
            EXPECT_EQ(arguments.back().lVal, eBrowseTree);
        }
    }
}

TEST_F(DropOnTree, LeavesNeitherHighlightNorDataBehindAndIsRefusedUnlessTheHostAccepts) {
    const POINT target = host_.PointOf(L"Empty", Tree::Lower);
    const auto isHighlighted = [&] {
        HWND tree = host_.TreeWindow(Tree::Lower);
        // Looks a little above and to the right of the target point, to hit the label's background
        // and not a letter.
        constexpr int kAboveTheText = 6;
        const POINT inLabel = {target.x + 20, target.y - kAboveTheText};
        return PixelAt(tree, kit::MapPoint(nullptr, tree, inLabel)) == GetSysColor(COLOR_HIGHLIGHT);
    };
    // The refusal has to come first, because the handler stays once AcceptDrops has set it.
    for (const int drops : {0, 1}) {
        SCOPED_TRACE(drops);
        if (drops > 0) AcceptDrops();
        Drag(host_.PointOf(L"Idle"), target, {}, [&] {
            SaveScreenshot(host_.Handle(), L"drag-over-tree");
            EXPECT_TRUE(isHighlighted());
        });
        EXPECT_EQ(host_.Events().Count(eEventDrop), drops);
        EXPECT_FALSE(isHighlighted());
        // The recorded events hold references to the data as well. Once they are cleared, the one
        // left is this variable's own, so neither the control nor OLE has kept the data.
        const auto data = LastArgument<kit::ComPtr<IUnknown>>(eEventDragOver, 0);
        host_.Events().Clear();
        EXPECT_EQ(References(data.Get()), 1U);
    }
}

TEST_F(DropOnTree, TheTargetGoesWithItsWindowAndComesAgainWithTheNext) {
    // Where OLE keeps a window's drop target.
    const kit::ComPtr<IDropTarget> kept(
        static_cast<IDropTarget*>(GetPropW(host_.TreeWindow(), L"OleDropTargetInterface")));
    ASSERT_TRUE(kept);
    // Afterwards only the test still refers to the old target. The drag that follows reaches the
    // host, so the new window has a target of its own.
    host_.Activate();
    EXPECT_EQ(References(kept.Get()), 1U);
    AcceptDrops();
    Drag(host_.PointOf(L"Idle"), host_.PointOf(L"Empty"));
    EXPECT_EQ(host_.Events().Count(eEventDrop), 1);

    host_.ReleaseControl();
    // Starts as a copy, so that the none found afterwards is the answer of the target that
    // outlived its control.
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(kept->Drop(kit::CreateDataObject().Get(), 0, {}, &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
}

// What a host may do in the middle of a transfer.
enum class Deed { ReopenStore, DestroyWindow, ReleaseControl };

// Runs each test once for each deed, which strikes inside a call from the control or in OLE's
// loop. TearDown then makes the checks that the tests share.
class UnrulyHost : public TransferFixture, public testing::WithParamInterface<Deed> {
protected:
    void Misbehave() {
        // The drag-over event comes many times, but the deed is done once. The flag is set before
        // the deed, so an event raised by the deed itself does not start it again.
        if (std::exchange(misbehaved_, true)) return;
        if (GetParam() == Deed::ReopenStore) host_.Reopen();
        if (GetParam() == Deed::DestroyWindow) host_.Deactivate();
        if (GetParam() == Deed::ReleaseControl) host_.ReleaseControl();
    }

    void MisbehaveIn(DISPID event) {
        // Without an accepting host no drop event would come to misbehave in.
        host_.On(eEventDragOver, [](const Arguments& arguments) { *arguments[3].pulVal = DROPEFFECT_COPY; });
        host_.On(event, [this](const Arguments&) { Misbehave(); });
    }

    // The control has no message of its own to handle while this drag calls in.
    void DragInFromAnotherBrowser() {
        // The source is local, so its references to the store are gone before TearDown counts
        // them.
        const OpenBrowser source(store_);
        MoveBesideTheBrowser(source);
        Drag(source.PointOf(L"Idle"), host_.PointOf(L"Empty"));
    }

    // The control still works, or else has ended and let go of the store.
    void TearDown() override {
        // Fails a test whose event never came and which would otherwise pass without having tried
        // anything.
        EXPECT_TRUE(misbehaved_);
        EXPECT_FALSE(IsImageDragged());
        if (GetParam() != Deed::ReleaseControl) {
            // DestroyWindow leaves the control without a window, so it has to be activated before
            // it is used again.
            host_.Activate();
            host_.Reopen();
            host_.Expand({L"Engine lab"});
            EXPECT_THAT(host_.Outline(), testing::Contains(L" Empty"));
            host_.ReleaseControl();
        }
        // Recorded arguments can hold objects of the store, so they go before the count. The one
        // reference left is the fixture's.
        host_.Events().Clear();
        EXPECT_EQ(References(store_.Get()), 1U);
    }

private:
    bool misbehaved_ = false;
};

// The receiver still gets Idle after each deed, so the data must not need the control, its window
// or the open store.
TEST_P(UnrulyHost, InTheDragEvent) {
    const Receiver receiver;
    MisbehaveIn(eEventDrag);
    Drag(host_.PointOf(L"Idle"), receiver.Point());
    EXPECT_EQ(receiver.Dropped(), Texts{L"Idle"});
}

// Here no event of the control is running: the deed is done from within OLE's loop, with the
// button still down.
TEST_P(UnrulyHost, InTheDragLoop) {
    const Receiver receiver;
    Drag(host_.PointOf(L"Idle"), receiver.Point(), {}, [this] { Misbehave(); });
    EXPECT_EQ(receiver.Dropped(), Texts{L"Idle"});
}

// Source and target are the same control, so a deed hits both ends of the drag. What arrives is
// left open, and TearDown decides.
TEST_P(UnrulyHost, InTheDragOverEventOfItsOwnDrag) {
    MisbehaveIn(eEventDragOver);
    Drag(host_.PointOf(L"Idle"), host_.PointOf(L"Empty"));
}

TEST_P(UnrulyHost, InTheDragOverEvent) {
    MisbehaveIn(eEventDragOver);
    DragInFromAnotherBrowser();
}

TEST_P(UnrulyHost, InTheDropEvent) {
    MisbehaveIn(eEventDrop);
    DragInFromAnotherBrowser();
}

TEST_P(UnrulyHost, InTheCopyEvent) {
    MisbehaveIn(eEventCopy);
    Select({L"Frost"});
    PressKey('C', {VK_CONTROL});
    // The instance was chosen before the event, so it still reaches the clipboard after the deed.
    EXPECT_EQ(CarriedInstances(Clipboard().Get()), Texts{L"Frost"});
}

TEST_P(UnrulyHost, InThePasteEvent) {
    MisbehaveIn(eEventPaste);
    Select({L"Frost"});
    PressKey('V', {VK_CONTROL});
}

// Seven tests with three deeds each make 21 runs.
INSTANTIATE_TEST_SUITE_P(Deeds, UnrulyHost,
                         testing::Values(Deed::ReopenStore, Deed::DestroyWindow, Deed::ReleaseControl));

}  // namespace
}  // namespace gorq::test
