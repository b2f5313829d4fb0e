#include <gtest/gtest.h>

#include "browser/ResourceIds.h"
#include "browser/lists/CPropertyList.h"
#include "browser/lists/FakeElement.h"
#include "browser/lists/IInfoWndContainer.h"
#include "browser/menu/CMenuPointsCore.h"
#include "kit/ui/ImageList.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/Modal.h"
#include "support/Screenshot.h"
#include "support/TestWindow.h"

namespace gorq::test {
namespace {

using Texts = std::vector<std::wstring>;
using Type = hv::orq::AttributeType;

class PropertyListTest : public testing::Test, public IInfoWndContainer {
protected:
    PropertyListTest() {
        list_.SetSmallImages(images_.Handle());
        list_.SetElement(element_.Get());
        CreateList();
    }

    void CreateList() {
        list_.Create(window_.Handle(), {}, 1);
        window_.Fill(list_.Handle());
    }

    Texts Column(int column) const { return ListColumnTexts(list_.Handle(), column); }
    POINT Cell(int row, int column = 0) const { return ListCellPoint(list_.Handle(), row, column); }
    void ClickHeading(int column) const { Click(ListHeadingPoint(list_.Handle(), column)); }

    void OnHelp(unsigned context) override { calls_.push_back(L"help " + std::to_wstring(context)); }
    bool OnContextMenu(CMenuPointsCore& points, const std::wstring& attribute) override {
        calls_.push_back(L"menu " + attribute);
        points.AddPoint(L"Copy", 5);
        return showMenu_;
    }
    void OnMenuPointSelected(CMenuPointCore& point, const std::wstring& attribute) override {
        calls_.push_back(point.GetText() + L" " + attribute);
    }

    kit::ComPtr<FakeElement> element_ = FakeElement::Make({
        {L"name", Type::String, L"Idle"},
        {L"Started", Type::Time, L"12/24/2003"},
        {L"ambient temperature", Type::Float64, L"21.5"},
    });
    kit::ImageList images_{IDB_NODE_IMAGES};
    TestWindow window_{420, 240};
    CPropertyList list_{*this};
    Texts calls_;
    bool showMenu_ = false;
};

TEST_F(PropertyListTest, ShowsAttributesThenInstanceAttributesAndSkipsWhatFails) {
    for (const int hidden : {0, 40, 41, 101, 104}) {
        element_->attributes.push_back({L"hidden" + std::to_wstring(hidden), Type{hidden}});
    }
    element_->attributes.insert(element_->attributes.end(), {{L"broken", Type::Int32, nullptr},
                                                             {L"Partial", Type::UInt16, L"3", 0xF7},
                                                             {L"composite", Type{105}, L";;;;;"}});
    element_->AddInstanceAttribute(L"Zone", Type::Enumeration, L";;;;;");
    element_->AddInstanceAttribute(L"broken", Type::String, nullptr);
    element_->AddInstanceAttribute(L"cycles", Type::Int32, L"4", 0);
    list_.SetElement(element_.Get());
    EXPECT_EQ(Column(0).size(), 3U) << "binding the same element again does not read it";

    list_.Refresh();

    EXPECT_EQ(ListHeadings(list_.Handle()), (Texts{L"Properties", L"Idle (Run)"}));
    EXPECT_EQ(Column(0), (Texts{L"ambient temperature", L"composite", L"name", L"Partial", L"Started", L"",
                                L"cycles", L"Zone"}));
    EXPECT_EQ(Column(1),
              (Texts{L"21.5", L"NOVALUE", L"Idle", L"NOVALUE", L"12/24/2003", L"", L"NOVALUE", L";;;;;"}));
    EXPECT_EQ(ListImages(list_.Handle()), (std::vector{4, 13, 5, 15, 7, I_IMAGENONE, 1, 5}));
    SaveScreenshot(window_.Handle(), L"property-list");
}

TEST_F(PropertyListTest, DropsAnElementThatFailsAsAWhole) {
    element_->vanished = true;
    list_.Refresh();
    EXPECT_FALSE(list_.GetElement());
    EXPECT_EQ(Column(0), Texts{});
    EXPECT_EQ(ListHeadings(list_.Handle()), (Texts{L"Properties", L""}));

    list_.SetElement(FakeElement::Make({{L"nameless"}}).Get());
    EXPECT_FALSE(list_.GetElement());
    EXPECT_EQ(Column(0), Texts{L"nameless"}) << "the rows read before the heading failed stay";

    const auto element =
        FakeElement::Make({{L"name", Type::String, L"Idle"}, {L"speed", Type::Int32, L"800"}});
    element->AddInstanceAttribute(L"operator", Type::String, L"Kim");
    element->relatedFail = true;
    list_.SetElement(element.Get());
    EXPECT_FALSE(list_.GetElement());
    EXPECT_EQ(Column(0), (Texts{L"name", L"speed"}))
        << "the attributes read before the instance attributes stay";
    EXPECT_EQ(Column(1), (Texts{L"Idle", L"800"}));
}

TEST_F(PropertyListTest, SortsByAClickAndTheMenuNamesTheRowThatWasClicked) {
    ClickHeading(1);
    EXPECT_EQ(Column(0), (Texts{L"Started", L"ambient temperature", L"name"}));
    ClickHeading(1);
    EXPECT_EQ(Column(0), (Texts{L"name", L"ambient temperature", L"Started"}));

    EXPECT_FALSE(ReadMenu([&] { RightClick(CenterOf(list_.Handle())); }));
    showMenu_ = true;
    EXPECT_TRUE(ChooseFromMenu([&] { RightClick(Cell(2, 1)); }, L"Copy"));
    EXPECT_EQ(calls_, (Texts{L"menu ", L"menu Started", L"Copy Started"}));
}

TEST_F(PropertyListTest, TheKeyboardFindsARowOpensItsMenuAndAsksForHelp) {
    showMenu_ = true;
    SetWindowContextHelpId(list_.Handle(), 7);
    TypeText(L"s");
    const auto menu = ReadMenu([] { PressKey(VK_APPS); });
    PressKey(VK_F1);

    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->rect.top, ScreenPoint(list_.Handle(), {0, list_.RowRect(2).bottom}).y, 2);
    EXPECT_EQ(calls_, (Texts{L"menu Started", L"help 7"}));
}

TEST_F(PropertyListTest, ComesToRestInAWindowWhoseScrollBarsDependOnTheColumns) {
    for (const int height : {10, 19, 28, 37}) list_.Move({0, 0, 65, height});
    list_.Move({0, 0, 400, 300});
    EXPECT_EQ(list_.ColumnWidth(0) + list_.ColumnWidth(1), list_.ClientRect().right);
}

TEST_F(PropertyListTest, ColumnsFitUntilTheUserSizesThemAndEverythingOutlivesTheWindow) {
    EXPECT_GT(list_.ColumnWidth(0), list_.TextWidth(L"ambient temperature") + kit::ImageList::kImageSize);
    EXPECT_EQ(list_.ColumnWidth(0) + list_.ColumnWidth(1), list_.ClientRect().right);

    const int fitted = list_.ColumnWidth(0);
    const POINT divider = {ScreenPoint(list_.Handle(), {fitted, 0}).x, ListHeadingPoint(list_.Handle(), 0).y};
    Drag(divider, {divider.x - 40, divider.y});
    Click(Cell(0));
    ClickHeading(0);
    ClickHeading(0);
    list_.Destroy();
    CreateList();

    EXPECT_EQ(list_.ColumnWidth(0), fitted - 40);
    EXPECT_EQ(Column(0), (Texts{L"Started", L"name", L"ambient temperature"}));
    EXPECT_EQ(list_.SelectedRows(), std::vector{2});
}

}  // namespace
}  // namespace gorq::test
