#include <windows.h>

#include <commctrl.h>
#include <unknwn.h>

#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "browser/tree/ResourceIds.h"
#include "kit/ui/Dialog.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"
#include "kit/ui/Splitter.h"
#include "kit/ui/Window.h"
#include "support/Input.h"
#include "support/Modal.h"
#include "support/TestWindow.h"

namespace kit {
namespace {

using namespace gorq::test;

// Runs a function for WM_APP and takes one key away from the loop.
struct Probe : Window {
    std::function<void()> action;
    WPARAM takenKey = 0;
    int keysTaken = 0;
    int clicks = 0;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_APP) return Window::HandleMessage(message, wParam, lParam);
        action();
        return 1;
    }
    bool OnReflectedCommand(UINT code) override { return code == BN_CLICKED && ++clicks; }
    bool PreTranslateMessage(MSG& message) override {
        return message.message == WM_KEYDOWN && message.wParam == takenKey && ++keysTaken;
    }
};

// Owns two nested windows as a control does, and dies with its last reference.
struct Owner final : IUnknown {
    explicit Owner(bool& goneFlag) : gone(goneFlag) { outer.SetKeepAlive(this); }
    ~Owner() { gone = true; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
    ULONG STDMETHODCALLTYPE Release() override {
        if (--count > 0) return count;
        count = 1000;
        delete this;
        return 0;
    }

    bool& gone;
    ULONG count = 1;
    Window outer;
    Probe inner;
};

TEST(Window, OutlivesItsWindowAndStopsExceptions) {
    Probe probe;
    probe.action = [] { throw std::runtime_error("handler"); };
    for (int round = 0; round < 2; ++round) {
        const TestWindow top;
        ASSERT_TRUE(probe.Create({.parent = top.Handle()}));
        EXPECT_EQ(Window::FromHandle(probe.Handle()), &probe);
        EXPECT_EQ(probe.Send(WM_APP), 0);
    }
    EXPECT_EQ(probe.Handle(), nullptr);
}

TEST(Window, KeepsItsOwnerAliveUntilTheMessageIsHandled) {
    const TestWindow top;
    bool gone = false;
    auto* owner = new Owner(gone);
    ASSERT_TRUE(owner->outer.Create({.parent = top.Handle()}));
    ASSERT_TRUE(owner->inner.Create({.parent = owner->outer.Handle()}));
    owner->inner.action = [&] {
        owner->Release();
        EXPECT_FALSE(gone);
    };
    HWND inner = owner->inner.Handle();

    EXPECT_EQ(SendMessageW(inner, WM_APP, 0, 0), 1);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(IsWindow(inner));
}

TEST(Window, AControlHearsItsOwnNotificationsAndTheKeyState) {
    TestWindow top;
    Probe button;
    ASSERT_TRUE(button.Create({.parent = top.Handle(), .className = WC_BUTTONW, .id = 7}));
    top.Fill(button.Handle());
    Click(button.Handle());
    EXPECT_EQ(button.clicks, 1);

    int mask = 0;
    Drag(ScreenPoint(top.Handle(), {10, 10}), CenterOf(top.Handle()), {VK_SHIFT, VK_CONTROL},
         [&] { mask = GetKeyStateMask(); });
    EXPECT_EQ(mask, 13);
    EXPECT_EQ(GetKeyStateMask(), 0);
}

struct EditDialog : Dialog {
    EditDialog() : Dialog(IDD_TREE_OPTIONS) {}
    bool OnInitDialog() override {
        if (failing) throw std::runtime_error("set-up");
        edit.Attach(Item(IDC_TREE_LIMIT));
        FocusItem(IDC_TREE_LIMIT);
        return false;
    }

    bool failing = false;
    Probe edit;
};

// Ends the dialog's own loop with queued input, which the driver's loop would otherwise handle.
int RunWith(Dialog& dialog, HWND parent, const std::function<void()>& queueInput) {
    int result = 0;
    EXPECT_TRUE(DriveDialog([&] { result = dialog.DoModal(parent); },
                            [&](HWND) {
                                EXPECT_FALSE(IsWindowEnabled(GetAncestor(parent, GA_ROOT)));
                                queueInput();
                            }));
    return result;
}

TEST(Dialog, RunsModallyAndLetsAChildTakeKeysFirst) {
    TestWindow top;
    Window child;
    child.Create({.parent = top.Handle()});
    top.Fill(child.Handle());
    EditDialog dialog;
    dialog.edit.takenKey = VK_ESCAPE;

    EXPECT_EQ(RunWith(dialog, child.Handle(),
                      [] {
                          QueueKey(VK_ESCAPE);
                          QueueKey(VK_RETURN);
                      }),
              IDOK);
    EXPECT_EQ(dialog.edit.keysTaken, 1);
    EXPECT_TRUE(IsWindowEnabled(top.Handle()));
    EXPECT_EQ(GetFocus(), child.Handle());
}

TEST(Dialog, EndsWhenItsOwnerGoesTheProgramQuitsOrItsSetUpThrows) {
    TestWindow top;
    EditDialog dialog;
    dialog.failing = true;
    EXPECT_THROW(dialog.DoModal(top.Handle()), std::runtime_error);
    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_EQ(Dialog(0xFFFF).DoModal(top.Handle()), Dialog::kFailed);

    dialog.failing = false;
    PostQuitMessage(5);
    EXPECT_EQ(dialog.DoModal(top.Handle()), IDCANCEL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
    EXPECT_EQ(message.wParam, 5u);

    EXPECT_EQ(RunWith(dialog, top.Handle(), [&] { top.Destroy(); }), IDCANCEL);
}

// Two panes side by side in a window 400 pixels wide beside the bar.
struct SideBySide {
    SideBySide() {
        splitter.Create({.parent = top.Handle()});
        left.Create({.parent = splitter.Handle()});
        right.Create({.parent = splitter.Handle()});
        splitter.SetPanes(&left, &right);
    }

    std::pair<int, int> Widths() const { return {Width(left.ClientRect()), Width(right.ClientRect())}; }

    TestWindow top{400 + Splitter::kBarSize, 100};
    Splitter splitter{Splitter::Direction::SideBySide};
    Window left;
    Window right;
};

TEST(Splitter, KeepsTheProportionThatTheUserDragged) {
    SideBySide panes;
    TestWindow& top = panes.top;
    Splitter& splitter = panes.splitter;
    top.Fill(splitter.Handle());
    const auto widths = [&] { return panes.Widths(); };

    const POINT bar = CenterOf(splitter.Handle(), splitter.BarRect());
    Drag(bar, {bar.x - 100, bar.y});
    EXPECT_EQ(widths(), std::pair(100, 300));

    top.Resize(0, 0);
    top.Resize(800 + Splitter::kBarSize, 100);
    EXPECT_EQ(widths(), std::pair(200, 600));

    splitter.ShowPane(Splitter::Pane::First, false);
    EXPECT_FALSE(IsWindowVisible(panes.left.Handle()));
    EXPECT_EQ(widths().second, 800 + Splitter::kBarSize);
    EXPECT_EQ(GetFocus(), panes.right.Handle());
    splitter.ShowPane(Splitter::Pane::First, true);
    EXPECT_EQ(widths(), std::pair(200, 600));
}

TEST(Splitter, NeitherDraggingNorResizingTakesAPaneBelowItsLeastLength) {
    SideBySide panes;
    TestWindow& top = panes.top;
    Splitter& splitter = panes.splitter;
    splitter.SetLeastLengths(50, 80);
    top.Fill(splitter.Handle());
    const auto widths = [&] { return panes.Widths(); };
    const auto dragBarTo = [&](LONG x) {
        const POINT bar = CenterOf(splitter.Handle(), splitter.BarRect());
        Drag(bar, {x, bar.y});
    };

    dragBarTo(ScreenPoint(splitter.Handle(), {0, 0}).x - 20);
    EXPECT_EQ(widths(), std::pair(50, 350));
    dragBarTo(ScreenPoint(splitter.Handle(), {500, 0}).x);
    EXPECT_EQ(widths(), std::pair(320, 80));

    // Where both do not fit, the first keeps its least length.
    top.Resize(100 + Splitter::kBarSize, 100);
    EXPECT_EQ(widths(), std::pair(50, 50));
    top.Resize(400 + Splitter::kBarSize, 100);
    EXPECT_EQ(widths(), std::pair(320, 80));
}

}  // namespace
}  // namespace kit
