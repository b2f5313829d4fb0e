#include <gtest/gtest.h>

#include "browser/menu/CMenuPointsCore.h"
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
    points_.AddPoint(L"Disabled", 100000)->SetEnabled(false);

    const auto menu = ReadMenu([&] { Track(); });

    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Texts(), (std::vector<std::wstring>{L"Checked", L"", L"Disabled"}));
    EXPECT_EQ(menu->Entry(L"Checked"), (MenuEntry{L"Checked", 7, true, true}));
    EXPECT_EQ(menu->Entry(L"Disabled"), (MenuEntry{L"Disabled", 100000, false, false}));
    EXPECT_EQ(chosen_, nullptr);
}

TEST_F(MenuPointsTest, OfTwoPointsWithOneIdentifierTheFirstIsChosen) {
    points_.AddPoint(L"Other", 1);
    const auto first = points_.AddPoint(L"First", 70000);
    points_.AddPoint(L"Second", 70000);

    ASSERT_TRUE(ChooseFromMenu([&] { Track(); }, L"Second"));
    EXPECT_EQ(chosen_, first);
}

TEST_F(MenuPointsTest, AnEmptyCollectionShowsNoMenu) {
    EXPECT_FALSE(ReadMenu([&] { Track(); }));
}

TEST(MenuPoint, KeepsItsOwnCopyOfATagGivenByReference) {
    CMenuPointCore point(L"Point", 1);
    long number = 5;
    VARIANT reference = {};
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &number;
    ASSERT_EQ(point.SetValue(reference), S_OK);
    number = 6;

    VARIANT tag;
    ASSERT_EQ(point.GetValue(tag), S_OK);
    EXPECT_EQ(kit::ValueOf<long>(tag), 5);
}

}  // namespace
}  // namespace gorq::test
