/*
 * Opens menus over a test window and checks what they show and what a choice leads to. ReadMenu
 * and ChooseFromMenu are given the call that opens the menu: the first returns the entries, or
 * nothing if no menu came up, and the second picks an entry by its text. One fixture tracks a
 * collection of points directly, the other goes through ShowContextMenu and logs its steps.
 */
#include <gtest/gtest.h>

#include "browser/menu/CMenuPointsCore.h"
#include "browser/menu/ContextMenu.h"
#include "kit/ole/ComError.h"
#include "kit/ole/Variant.h"
#include "support/Input.h"
#include "support/Modal.h"
#include "support/TestWindow.h"

namespace gorq::test {
namespace {

class MenuPointsTest : public testing::Test {
protected:
    void Track() { chosen_ = points_.Track(window_.Handle(), CenterOf(window_.Handle())); }

    TestWindow window_;
    CMenuPointsCore points_;
    std::shared_ptr<CMenuPointCore> chosen_;
};

TEST_F(MenuPointsTest, ShowsThePointsInOrderAndADismissedMenuChoosesNothing) {
    points_.AddPoint(L"Checked", 7)->SetChecked(true);
    points_.AddSeparator();
    // 100000 is more than 16 bits can hold, and the menu must give it back whole.
    points_.AddPoint(L"Disabled", 100000)->SetEnabled(false);

    const auto menu = ReadMenu([&] { Track(); });

    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Texts(), (std::vector<std::wstring>{L"Checked", L"", L"Disabled"}));
    // The first point was only checked and the second only disabled, so this also shows that a new
    // point starts enabled and without a check mark.
    EXPECT_EQ(menu->Entry(L"Checked"), (MenuEntry{L"Checked", 7, true, true}));
    EXPECT_EQ(menu->Entry(L"Disabled"), (MenuEntry{L"Disabled", 100000, false, false}));
    EXPECT_EQ(chosen_, nullptr);
}

TEST_F(MenuPointsTest, OfTwoPointsWithOneIdentifierTheFirstIsChosen) {
    points_.AddPoint(L"Other", 1);
    const auto first = points_.AddPoint(L"First", 70000);
    points_.AddPoint(L"Second", 70000);

    // The entry picked is Second, but the two share the identifier 70000, and the point that was
    // added first with it is the one returned.
    ASSERT_TRUE(ChooseFromMenu([&] { Track(); }, L"Second"));
    EXPECT_EQ(chosen_, first);
}

TEST_F(MenuPointsTest, AnEmptyCollectionShowsNoMenu) {
    EXPECT_FALSE(ReadMenu([&] { Track(); }));
}

// One showing of a context menu through the steps that every pane gives; `log` tells their order.
class ContextMenuTest : public testing::Test {
protected:
    // The window's own point is added before prepare_ has its turn, so an owner sees it and adds
    // behind it. The result of prepare_ decides whether the menu opens.
    void Show() {
        ShowContextMenu(window_, CenterOf(window_.Handle()),
                        {.prepare =
                             [&](CMenuPointsCore& points) {
                                 log_ += L"prepare ";
                                 points.AddPoint(L"Own", 1);
                                 return prepare_(points);
                             },
                         .track = [&](bool tracking) { log_ += tracking ? L"open " : L"closed "; },
                         .run = [&](CMenuPointCore& chosen) { log_ += L"run " + chosen.GetText(); }});
    }

    TestWindow window_;
    std::function<bool(CMenuPointsCore&)> prepare_ = [](CMenuPointsCore&) { return true; };
    std::wstring log_;
};

TEST_F(ContextMenuTest, ShowsWhatTheOwnerLeftAndRunsTheChoiceAfterTheMenuHasClosed) {
    prepare_ = [](CMenuPointsCore& points) {
        points.AddPoint(L"Owner's", 2);
        return true;
    };
    const auto menu = ReadMenu([&] { Show(); });
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Texts(), (std::vector<std::wstring>{L"Own", L"Owner's"}));
    EXPECT_EQ(log_, L"prepare open closed ");

    // The log grows over several showings, so it is emptied before the next one.
    log_.clear();
    ASSERT_TRUE(ChooseFromMenu([&] { Show(); }, L"Owner's"));
    // The choice is run after the closing step, when the menu no longer counts as open.
    EXPECT_EQ(log_, L"prepare open closed run Owner's");
}

TEST_F(ContextMenuTest, AVetoOrAWindowDestroyedByTheOwnerShowsNothing) {
    // The second owner agrees to the menu, as DestroyWindow succeeds and the lambda returns true,
    // yet the window is gone and nothing may open. It has to stand last, because no later round
    // could use the window.
    const std::vector<std::function<bool(CMenuPointsCore&)>> owners = {
        [](CMenuPointsCore&) { return false; },
        [&](CMenuPointsCore&) { return DestroyWindow(window_.Handle()) != FALSE; },
    };
    for (const auto& owner : owners) {
        prepare_ = owner;
        log_.clear();
        EXPECT_FALSE(ReadMenu([&] { Show(); }));
        EXPECT_EQ(log_, L"prepare ");
    }
}

TEST(MenuPoint, KeepsItsOwnCopyOfATagGivenByReference) {
    CMenuPointCore point(L"Point", 1);
    long number = 5;
    VARIANT reference = {};
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &number;
    point.SetValue(reference);
    // The tag was set through a pointer to this variable. Had the point kept the pointer, it would
    // now yield 6.
    number = 6;
    EXPECT_EQ(kit::ValueOf<long>(point.GetValue()), 5);

    reference.plVal = nullptr;  // a reference that leads nowhere is refused, and the tag stays
    EXPECT_THROW(point.SetValue(reference), kit::ComError);
    EXPECT_EQ(kit::ValueOf<long>(point.GetValue()), 5);
}

}  // namespace
}  // namespace gorq::test
