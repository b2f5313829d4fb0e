#include <climits>

#include <gtest/gtest.h>

#include "browser/lists/AttributeColumns.h"
#include "data/text/AttribSelTree.h"

namespace gorq {
namespace {

using Texts = std::vector<std::wstring>;

class AttributeColumnsTest : public testing::Test {
protected:
    AttributeColumnsTest() {
        auto root = std::make_unique<AttribSelNode>(L"Run", L"", 0, 0);
        root->GetItems() = {
            {L"id", ValueType::Int64, 2}, {L"ID", ValueType::String, 5}, {L"a.b", ValueType::Time, 7}};
        auto project = std::make_unique<AttribSelNode>(L"Project", L"project", 1, 0);
        project->GetItems() = {{L"name", ValueType::String, 5}};
        root->GetChildren()[L"project"] = std::move(project);
        tree_.SetRoot(std::move(root));
    }

    void Select(const std::vector<hv::vek::String>& paths) {
        tree_.ClearSelection();
        tree_.SelectPaths(paths);
        columns_ = ColumnsOfSelection(columns_, tree_);
    }

    Texts Titles() const {
        Texts titles;
        for (const int index : DisplayOrder(columns_)) titles.push_back(columns_[index].title);
        return titles;
    }

    AttribSelTree tree_;
    ListColumns columns_ = {{.title = L"Runs"}};
};

TEST_F(AttributeColumnsTest, ColumnsThatStayKeepWidthAndPlaceAndNewOnesFollow) {
    Select({L"project.name", L"id"});
    ASSERT_EQ(Titles(), (Texts{L"Runs", L"id", L"name"}));
    columns_[2].width = 120;
    columns_[0].rank = 9;

    Select({L"project.name", L"a%2eb", L"ID", L"unknown"});

    EXPECT_EQ(Titles(), (Texts{L"name", L"Runs", L"ID", L"a.b"}));
    EXPECT_EQ(columns_[DisplayOrder(columns_)[0]].width, 120);
    EXPECT_EQ(columns_[DisplayOrder(columns_)[3]].type, ValueType::Time);
}

TEST_F(AttributeColumnsTest, SettingsOrderAndSizeTheColumnsAndComeBack) {
    const ColumnSettings settings = {
        250, {L"PROJECT.name", L"gone", L"ID", L"id", L"a%2eb"}, {500, 1, 0, 125}};
    Select({L"id", L"ID"});
    Select(settings.names);
    ArrangeColumns(columns_, settings.names, tree_);
    ApplyWidths(columns_, settings, 400);

    EXPECT_EQ(Titles(), (Texts{L"Runs", L"name", L"ID", L"id", L"a.b"}));
    const ColumnSettings saved = SettingsOf(columns_, 400);
    EXPECT_EQ(saved.firstWidth, 250);
    EXPECT_EQ(saved.names[0].View(), L"project.name");
    EXPECT_EQ(saved.widths, (std::vector{500, 75, 125, 125})) << "at least 30 pixels; 50 without a width";

    EXPECT_EQ(SettingsOf(columns_, 0).firstWidth, -1);
    EXPECT_EQ(SettingsOf(columns_, 0).widths, (std::vector{0, 0, 0, 0}));

    ApplyWidths(columns_, {.firstWidth = INT_MAX}, 400);
    EXPECT_EQ(columns_[0].width, SHRT_MAX);
}

}  // namespace
}  // namespace gorq
