/*
 * Works through the dialog that chooses which attributes a list shows as columns. Each test opens
 * it from a list's menu, ticks boxes in the right list for the node chosen in the left one, and
 * judges the outcome by the checked rows or by the headings of the list afterwards. Changes count
 * only once the dialog is closed with OK.
 */
#include <algorithm>

#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ole/Bstr.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

// The index of the state image that a ticked attribute row shows.
constexpr int kChecked = 3;

// Returns the ticked attributes of the current node in the order of the rows, so the result
// depends on the sorting too.
Texts Checked(const FrameDialog& dialog) {
    Texts rows = ListColumnTexts(dialog.RightList(), 0);
    std::erase_if(rows,
                  [&](const std::wstring& row) { return StateImageOf(dialog.RightList(), row) != kChecked; });
    return rows;
}

void ClickBox(const FrameDialog& dialog, const wchar_t* row) {
    // The click has to hit the box itself, since one on the text would select the row instead of
    // ticking it.
    Click(ListStateImagePoint(dialog.RightList(), RowOf(dialog.RightList(), row)));
}

using AttributeDialogTest = FilterFixture;

TEST_F(AttributeDialogTest, ChoosesColumnsThroughReferencesAndCancelUndoes) {
    // The same steps run twice, first ending in Cancel and then in OK. The second run repeats the
    // checks on the starting state, so it fails if Cancel left anything behind.
    const auto choose = [&](int button) {
        InListDialog(L"Attributes...", [&](const FrameDialog& dialog) {
            EXPECT_EQ(kit::WindowText(dialog.Handle()), L"Choose attributes from :Runs");
            EXPECT_EQ(dialog.CurrentEntity(), L"Run");
            EXPECT_EQ(Checked(dialog), Texts{L"started"});
            ClickBox(dialog, L"started");
            EXPECT_EQ(StateImageOf(dialog.LeftList(), L"Run"), 10);
            ClickBox(dialog, L"speed");
            if (button == IDCANCEL) SaveScreenshot(dialog.Handle(), L"attribute-dialog");
            dialog.ChooseEntity(L"Project (project)");
            MoveWindow(dialog.Handle(), 10, 10, 900, 600, TRUE);
            ClickBox(dialog, L"id");
            SaveScreenshot(dialog.Handle(), L"attribute-dialog-large");
            dialog.Press(button);
        });
        return ListHeadings(ShownList());
    };
    EXPECT_EQ(choose(IDCANCEL), (Texts{L"Runs", L"started", L"name"}));
    // The cleared "started" disappears, "name" stays because no step touched it, and the two newly
    // ticked attributes follow at the end.
    EXPECT_EQ(choose(IDOK), (Texts{L"Runs", L"name", L"speed", L"id"}));
}

TEST_F(AttributeDialogTest, AHeaderClickSortsTheAttributesAndASecondTurnsThemRound) {
    InListDialog(L"Attributes...", [](const FrameDialog& dialog) {
        Texts sorted = ListColumnTexts(dialog.RightList(), 0);
        ASSERT_TRUE(std::ranges::is_sorted(sorted));
        Click(ListHeadingPoint(dialog.RightList(), 0));
        EXPECT_EQ(ListColumnTexts(dialog.RightList(), 0), Texts(sorted.rbegin(), sorted.rend()));
        Click(ListHeadingPoint(dialog.RightList(), 0));
        EXPECT_EQ(ListColumnTexts(dialog.RightList(), 0), sorted);
    });
}

TEST_F(AttributeDialogTest, SelectedRowsAreToggledTogether) {
    InListDialog(L"Attributes...", [](const FrameDialog& dialog) {
        Click(ListCellPoint(dialog.RightList(), RowOf(dialog.RightList(), L"project")));
        PressKey(VK_DOWN);
        // The plain arrow moves to "speed" and the one with Shift adds "started". Moving the
        // selection must not tick anything.
        PressKey(VK_DOWN, {VK_SHIFT});
        EXPECT_EQ(Checked(dialog), Texts{L"started"});
        // One of the two selected rows is already ticked, and Space ticks both instead of
        // inverting each.
        PressKey(VK_SPACE);
        EXPECT_EQ(Checked(dialog), (Texts{L"speed", L"started"}));
        // Ticking a row outside the selection changes that row alone and keeps the selection. The
        // next click, on a selected row, therefore clears "speed" along with "started", leaving
        // only "id".
        ClickBox(dialog, L"id");
        ClickBox(dialog, L"started");
        EXPECT_EQ(Checked(dialog), Texts{L"id"});
    });
}

TEST_F(AttributeDialogTest, OpensExtendedWhenAttributesBesideTheConfiguredPathAreInUse) {
    // This configuration leads only to the runs, while the list still uses an attribute from
    // elsewhere, so the dialog must open with the full set of nodes.
    const TestConfiguration flat({.levels = {"Run"}});
    Control()->OpenStore(store_.Get(), kit::Bstr(flat.Path()).Get());
    host_.Events().On(eEventHelpClicked, [&](const auto&) {
        Control()->OpenStore(store_.Get(), kit::Bstr(configuration_.Path()).Get());
    });
    InListDialog(L"Attributes...", [](const FrameDialog& dialog) {
        // The list gets another tree meanwhile, which the dialog must survive.
        dialog.Press(IDC_FRAME_HELP);
        dialog.ChooseEntity(L"Project (project)");
        HWND button = FrameDialog::ButtonOf(dialog.LeftList());
        EXPECT_EQ(kit::WindowText(button), L"Reduce list");
        // Only the nodes can be reduced; the attributes of a node are always listed whole.
        EXPECT_EQ(FrameDialog::ButtonOf(dialog.RightList()), nullptr);
        // Reducing leaves just the nodes on the configured path, here "Run", and must not lose its
        // ticks.
        Click(button);
        EXPECT_EQ(dialog.Entities(), Texts{L"Run"});
        EXPECT_EQ(Checked(dialog), Texts{L"started"});
        dialog.Press(IDOK);
    });
    EXPECT_EQ(host_.Events().Count(eEventHelpClicked), 1);
}

}  // namespace
}  // namespace gorq::test
