/*
 * Runs searches from the context menu's Find dialog and compares the list of results with what the
 * criteria should hit. Criteria are entered through FrameDialog, and the results are read from the
 * last visible list once the dialog is closed. The cases go on to mark a hit, show it in the tree,
 * check which window owns a message, and combine a search with an active filter.
 */
#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "support/Screenshot.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

using SearchDialogTest = FilterFixture;

TEST_F(SearchDialogTest, AHitCanBeMarkedAndShownInATree) {
    InListDialog(L"Find...", [](const FrameDialog& dialog) {
        EXPECT_EQ(kit::WindowText(dialog.Handle()), L"Set search parameters");
        // The asterisk stands for any text, so both names that end in t are hits.
        dialog.Enter(L"name", L"=", L"*t");
        SaveScreenshot(dialog.Handle(), L"search-dialog");
        dialog.Press(IDOK);
    });
    EXPECT_EQ(ListHeadings(ShownList()).at(0), L"Search results");
    ASSERT_EQ(ListColumnTexts(ShownList(), 0), (Texts{L"Frost", L"Night"}));
    // A search must not leave its criteria behind as the store's filter.
    EXPECT_FALSE(store_.Entity(L"Run").GetFilter());

    // Rows count from 0, so this marks Night, the same hit that is then looked for in the tree.
    Click(ListStateImagePoint(ShownList(), 1));
    EXPECT_EQ(host_.Events().Count(eEventMarkingChanged), 1);
    ASSERT_TRUE(ChooseFromMenu([&] { RightClick(ListCellPoint(ShownList(), 1)); }, L"Display in top tree"));
    EXPECT_EQ(TreeRows().at(2), L"Night");
}

TEST_F(SearchDialogTest, TheMessageAboutAHitWithoutAPlaceBelongsToTheHostsMainWindow) {
    // The file changes beneath the open store, so RefreshAll has to follow before the search can
    // hit Idle. The new content gives this run no link to a parent, hence no place in the tree.
    store_.File().Write(LabStoreJson(R"("Run": [{"id": 7, "name": "Idle"}])"));
    Control()->RefreshAll();
    InListDialog(L"Find...", [](const FrameDialog& dialog) {
        dialog.Enter(L"name", L"=", L"Idle");
        dialog.Press(IDOK);
    });
    kit::Window named;
    ASSERT_TRUE(named.Create({.style = WS_OVERLAPPED}));

    // The first round answers with no window, and the message falls back to the control's host;
    // the second names a window, which must then own the message.
    for (HWND answer : {HWND{}, named.Handle()}) {
        // Window handles have 32 significant bits, so one fits into the event's unsigned int.
        host_.Events().On(eEventGetMainWnd,
                          [&](const auto& arguments) { *arguments[0].puintVal = HandleToUlong(answer); });
        host_.Activate();
        const auto display = [&] {
            ChooseFromMenu([&] { RightClick(ListCellPoint(ShownList(), 0)); }, L"Display in top tree");
        };
        EXPECT_TRUE(DriveDialog(display, [&](HWND box) {
            EXPECT_EQ(GetWindow(box, GW_OWNER), answer ? answer : host_.Handle());
            Click(GetDlgItem(box, IDOK));
        }));
    }
}

TEST_F(SearchDialogTest, ClearingTheCriteriaEmptiesTheResults) {
    // This filter stays active during the searches below, which is why dialog and list headings
    // carry the mark.
    InFilterDialog([](const FrameDialog& dialog) {
        dialog.Enter(L"name", L"<>", L"Idle");
        dialog.Press(IDOK);
    });
    InListDialog(L"Find...", [](const FrameDialog& dialog) {
        EXPECT_EQ(kit::WindowText(dialog.Handle()), L"(F*)Set search parameters");
        dialog.Enter(L"name", L"=", L"*l*");
        dialog.Press(IDOK);
    });
    EXPECT_EQ(ListHeadings(ShownList()).at(0), L"(F*)Search results");
    // Both buttons follow the same reset. Cancel must keep the old hit although the criteria were
    // already cleared in the dialog; OK must apply the empty criteria, and a second time with
    // nothing left to clear.
    const auto resetAndPress = [&](int button) {
        InListDialog(L"Find...", [&](const FrameDialog& dialog) {
            dialog.Press(IDC_RESET_CRITERIA);
            dialog.Press(button);
        });
        return ListColumnTexts(ShownList(), 0);
    };
    EXPECT_EQ(resetAndPress(IDCANCEL), Texts{L"Full load"});
    EXPECT_EQ(resetAndPress(IDOK), Texts{});
    EXPECT_EQ(resetAndPress(IDOK), Texts{});
}

}  // namespace
}  // namespace gorq::test
