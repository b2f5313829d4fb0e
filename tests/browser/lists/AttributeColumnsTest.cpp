/*
 * Checks how columns follow the attributes selected in a tree, take order and width from saved
 * settings, and turn back into settings. Each selection is built from the previous column set, so
 * a column that stays selected can keep its width and rank.
 */
#include <climits>

#include <gtest/gtest.h>

#include "browser/lists/AttributeColumns.h"
#include "data/text/AttribSelTree.h"

namespace gorq {
namespace {

using Texts = std::vector<std::wstring>;

std::vector<int> Widths(const ListColumns& settings) {
    std::vector<int> widths;
    for (const ListColumns::Column& column : settings.columns) widths.push_back(column.width);
    return widths;
}

class AttributeColumnsTest : public testing::Test {
protected:
    AttributeColumnsTest() {
        // The names are chosen to collide: id and ID differ in case alone, and the dot in a.b has
        // to be written %2e in a path.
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
    ColumnSet columns_ = {{.title = L"Runs"}};
};

TEST_F(AttributeColumnsTest, ColumnsThatStayKeepWidthAndPlaceAndNewOnesFollow) {
    Select({L"project.name", L"id"});
    ASSERT_EQ(Titles(), (Texts{L"Runs", L"id", L"name"}));
    columns_[2].width = 120;
    // Rank decides the shown order, not the position in columns_. Rank 9 puts this column behind
    // name, and columns added later still follow it.
    columns_[0].rank = 9;

    Select({L"project.name", L"a%2eb", L"ID", L"unknown"});

    EXPECT_EQ(Titles(), (Texts{L"name", L"Runs", L"ID", L"a.b"}));
    EXPECT_EQ(columns_[DisplayOrder(columns_)[0]].width, 120);
    EXPECT_EQ(columns_[DisplayOrder(columns_)[3]].type, ValueType::Time);
}

TEST_F(AttributeColumnsTest, SettingsOrderAndSizeTheColumnsAndComeBack) {
    const ListColumns settings = {250, {{L"PROJECT.name", 500}, {L"gone", 1}, {L"ID", 0}, {L"id", 125}}};
    Select({L"id", L"ID"});
    Select({L"id", L"ID", L"a%2eb", L"project.name"});
    ArrangeColumns(columns_, settings, tree_);
    ApplyWidths(columns_, settings, 400);

    EXPECT_EQ(Titles(), (Texts{L"Runs", L"name", L"ID", L"id", L"a.b"}));
    const ListColumns saved = SettingsOf(columns_, 400);
    EXPECT_EQ(saved.zeroWidth, 250);
    EXPECT_EQ(saved.columns[0].name.View(), L"project.name");
    // Widths are saved in thousandths of the 400 pixels: ID is raised from 0 to 30 pixels, giving
    // 75, and a.b without a setting gets 50 pixels, giving 125.
    EXPECT_EQ(Widths(saved), (std::vector{500, 75, 125, 125})) << "at least 30 pixels; 50 without a width";

    // Without a list width no share can be computed, so the first column reports -1 and the others
    // 0.
    EXPECT_EQ(SettingsOf(columns_, 0).zeroWidth, -1);
    EXPECT_EQ(Widths(SettingsOf(columns_, 0)), (std::vector{0, 0, 0, 0}));

    ApplyWidths(columns_, {.zeroWidth = INT_MAX}, 400);
    EXPECT_EQ(columns_[0].width, SHRT_MAX);
}

}  // namespace
}  // namespace gorq
