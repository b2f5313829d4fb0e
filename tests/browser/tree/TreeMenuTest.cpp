/*
 * Opens the context menu of the trees, reads or chooses its entries and checks what the choice
 * does to the browser. On prepares a right click on a node, ReadMenu and ChooseFromMenu carry it
 * out while they deal with the menu, and the host can change or refuse the menu before it appears.
 * The last two tests go on into the settings dialog, where DriveDialog runs steps on a dialog that
 * another step has opened.
 */
#include "browser/tree/ResourceIds.h"
#include "browser/tree/SampleTrees.h"
#include "support/Modal.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TreeMenus : public SampleTrees {
protected:
    std::function<void()> On(const std::wstring& path, Component tree = kUpper) {
        // The position is computed when On is called, not when the function runs, so loading and
        // scrolling are over before the menu opens.
        return [point = At(path, kLabel, tree)] { RightClick(point); };
    }
    // Uses the root's menu, for entries that concern the whole browser.
    void Choose(const std::wstring& entry) { EXPECT_TRUE(ChooseFromMenu(On(L""), entry)); }
    std::vector<std::wstring> Titles(Component tree) {
        std::vector<std::wstring> titles;
        for (const kit::TreeList::Column& column : Tree(tree).Columns()) titles.push_back(column.title);
        return titles;
    }
};

TEST_F(TreeMenus, OffersWhatFitsTheItemUnderTheMouse) {
    // The empty entries are the separators. A separator, a caption or an identifier that changes
    // breaks this comparison.
    EXPECT_EQ(ReadMenu(On(idle, kLower)).value().entries,
              (std::vector<MenuEntry>{{L"Meta information", 10001, true, true},
                                      {L"Type information", 32777},
                                      {L"Value information", 32778},
                                      {},
                                      {L"Filter...", 32775},
                                      {L"Activate filter", 32807},
                                      {},
                                      {L"Browser settings...", 32772},
                                      {L"Update branch", 32808},
                                      {L"Refresh", 32809},
                                      {},
                                      {L"Properties", 40002}}));
    // A right click reports the menu for the run but does not select it.
    EXPECT_THAT(host.Take({L"Menu", L"Selected"}), ElementsAre(L"Menu Idle 2"));

    const ShownMenu onGroup = ReadMenu(On(runs)).value();
    EXPECT_TRUE(onGroup.Entry(L"Update branch").enabled);
    EXPECT_FALSE(onGroup.Entry(L"Properties").enabled);

    // Without a store there is no item to aim at, so the click goes to the middle of the tree. The
    // menu still opens, with the entries that need data disabled.
    browser->OpenStore(nullptr, L"");
    const ShownMenu closed = ReadMenu([&] { RightClick(CenterOf(Tree().Handle())); }).value();
    for (const wchar_t* entry : {L"Filter...", L"Activate filter", L"Update branch", L"Properties"}) {
        EXPECT_FALSE(closed.Entry(entry).enabled) << entry;
    }
}

TEST_F(TreeMenus, PropertiesNeedTheirPage) {
    const CPropertyList& properties = browser->Lists().Pane().PropertyList();
    browser->ShowPropertyList(false);
    EXPECT_FALSE(ReadMenu(On(idle)).value().Entry(L"Properties").enabled);
    host.onMenu = [](CMenuPointsCore& points) {
        // 40002 is Properties. The owner can enable the entry although the page is hidden, and
        // choosing it must then leave the list without an element.
        points.FindPoint(40002)->SetEnabled(true);
        return true;
    };
    EXPECT_TRUE(ChooseFromMenu(On(idle), L"Properties"));
    EXPECT_FALSE(properties.GetElement());

    browser->ShowPropertyList(true);
    EXPECT_TRUE(ChooseFromMenu(On(idle), L"Properties"));
    EXPECT_TRUE(properties.GetElement());
}

TEST_F(TreeMenus, TheMenuKeyOpensItAtTheCurrentLabel) {
    Click(At(idle));
    const RECT label = Tree().LayoutOf(ToItem(browser.Reach(idle))).label;
    // The menu's upper left corner belongs at the lower left corner of the label, so the menu does
    // not cover it.
    const POINT corner = ScreenPoint(Tree().Handle(), {label.left, label.bottom});
    const RECT menu = ReadMenu([] { PressKey(VK_APPS); }).value().rect;
    EXPECT_EQ(std::pair(menu.left, menu.top), std::pair(corner.x, corner.y));
    EXPECT_THAT(host.Take({L"Menu"}), ElementsAre(L"Menu Idle 1"));
}

TEST_F(TreeMenus, TheOwnerAddsVetoesOrSwitchesItOff) {
    host.onMenu = [](CMenuPointsCore& points) { return points.AddPoint(L"Plot", 7) != nullptr; };
    EXPECT_TRUE(ChooseFromMenu(On(idle), L"Plot"));
    EXPECT_THAT(host.Take({L"MenuPoint"}), ElementsAre(L"MenuPoint Idle 7 1"));

    // Reopens the browser while the menu is being prepared, so the node it was opened for is gone
    // when the entry is chosen. The comma makes the function return true, and the menu appears all
    // the same.
    host.onMenu = [&](CMenuPointsCore&) { return browser.Open(), true; };
    EXPECT_TRUE(ChooseFromMenu(On(idle), L"Update branch")) << "for a node that has gone";
    EXPECT_THAT(host.Take({L"MenuPoint"}), IsEmpty());

    host.onMenu = [](CMenuPointsCore&) { return false; };
    EXPECT_FALSE(ReadMenu(On(idle)));
    // Drops the report of the refused menu. Once the menu is switched off, the owner is not even
    // asked.
    host.Take();
    browser->SetContextMenuEnabled(false);
    EXPECT_FALSE(ReadMenu(On(idle)));
    EXPECT_THAT(host.Take({L"Menu"}), IsEmpty());
}

TEST_F(TreeMenus, SwitchesColumnsMetaInformationAndTheFilter) {
    // Switched on in the opposite order of the columns: Type still comes before Value.
    Choose(L"Value information");
    Choose(L"Type information");
    EXPECT_THAT(Titles(kLower), ElementsAre(L"Engine lab", L"Type", L"Value"));
    EXPECT_EQ(Tree().CellText(ToItem(browser.Reach(idle)), 1), L"Run");
    Choose(L"Type information");
    EXPECT_THAT(Titles(kUpper), ElementsAre(L"Engine lab", L"Value"));
    // With two columns the first gets twice the width of the other.
    EXPECT_EQ(Tree().ColumnWidths()[0], 2 * Tree().ColumnWidths()[1]);

    Choose(L"Meta information");
    // Rows indents by depth. Without meta information Idle is one level in; with it the project
    // and the runs group count too, which makes three.
    EXPECT_THAT(browser.Rows(), Contains(L" Idle"));
    Choose(L"Meta information");
    EXPECT_THAT(browser.Rows(), Contains(L"   Idle"));
    EXPECT_THAT(browser.Rows(kLower), IsEmpty());

    // The filter shows as a prefix to the title, and the root's menu has to show the entry
    // checked.
    Choose(L"Activate filter");
    EXPECT_EQ(Titles(kLower)[0], L"(F*)Engine lab");
    EXPECT_TRUE(ReadMenu(On(L"")).value().Entry(L"Activate filter").checked);
}

TEST_F(TreeMenus, RefreshesABranchOrEverything) {
    std::string store = Read(SampleStorePath());
    browser.Expand(L"Bench");
    // Loads the run under its old name first, so that the update has something outdated to
    // replace.
    browser.Reach(idle);
    // The assignment keeps the new text, so the second write below still contains this renaming.
    browser.Store().File().Write(store = Replaced(store, "\"Idle\"", "\"Idling\""));
    EXPECT_TRUE(ChooseFromMenu(On(runs), L"Update branch"));
    EXPECT_THAT(Children(runs), Contains(L"Idling"));

    browser.Store().File().Write(Replaced(store, "Dyno 1", "Rig 1"));
    Choose(L"Refresh");
    EXPECT_THAT(Children(L"Bench", kLower), Contains(L"Rig 1"));
}

TEST_F(TreeMenus, TheSettingsDialogEditsTheLimit) {
    const auto settings = [&](const DialogDriver& drive) {
        EXPECT_TRUE(DriveDialog([&] { Choose(L"Browser settings..."); }, drive));
    };
    const auto enter = [](const wchar_t* text) {
        TypeText(text);
        PressKey(VK_RETURN);
    };
    // With the limit off the dialog shows its count disabled, and the first space key switches the
    // limit on.
    browser->SetMaxDataActive(false);
    settings([&](HWND dialog) {
        HWND count = GetDlgItem(dialog, IDC_TREE_LIMIT);
        EXPECT_EQ(kit::WindowText(count), L"10");
        EXPECT_FALSE(IsWindowEnabled(count));
        PressKey(VK_SPACE);
        Click(GetDlgItem(dialog, IDC_TREE_HELP));
        SaveScreenshot(dialog, L"tree-settings");
        // Moves the focus as the dialog manager does, which keeps the default button right for the
        // Return key.
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(count), TRUE);
        // Each of these must bring up a further dialog: 0 is too small, the second has text behind
        // its number, the third is one above the largest int, and 4294967297 would wrap to 1 in 32
        // bits and look valid.
        for (const wchar_t* refused : {L"0", L"12 runs", L"2147483648", L"4294967297"}) {
            EXPECT_TRUE(DriveDialog([&] { enter(refused); }, [](HWND) {})) << refused;
        }
        enter(L"2147483647");
    });
    EXPECT_THAT(host.Take({L"Help"}), ElementsAre(L"Help - 10103"));
    EXPECT_TRUE(browser->IsMaxDataActive());
    EXPECT_EQ(browser->GetMaxData(), 2147483647);

    // The count is there again, and switching the limit off is discarded by Escape.
    settings([](HWND dialog) {
        EXPECT_EQ(kit::WindowText(GetDlgItem(dialog, IDC_TREE_LIMIT)), L"2147483647");
        PressKey(VK_SPACE);
        PressKey(VK_ESCAPE);
    });
    EXPECT_TRUE(browser->IsMaxDataActive());
}

TEST_F(TreeMenus, ACountToMendCanBeTypedAndSpunWhileTheLimitIsOff) {
    browser->SetMaxDataActive(false);
    // Lives outside the driver, because the count is compared with the browser's after the dialog
    // has closed.
    std::wstring spun;
    const auto mend = [&](HWND dialog) {
        HWND count = GetDlgItem(dialog, IDC_TREE_LIMIT);
        HWND spin = GetDlgItem(dialog, IDC_TREE_LIMIT_SPIN);
        // The limit is switched on just to reach the count, then off again with the 0 still in it.
        // OK refuses that 0 although the limit is off, and count and arrows must become usable so
        // that the user can correct it.
        PressKey(VK_SPACE);
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(count), TRUE);
        TypeText(L"0");
        Click(GetDlgItem(dialog, IDC_TREE_LIMIT_ACTIVE));
        EXPECT_FALSE(IsWindowEnabled(spin));
        EXPECT_TRUE(DriveDialog([&] { Click(GetDlgItem(dialog, IDOK)); }, [](HWND) {}));
        EXPECT_TRUE(IsWindowEnabled(count));
        EXPECT_TRUE(IsWindowEnabled(spin));
        RECT arrows = {};
        GetClientRect(spin, &arrows);
        // Two pixels from the top lies in the upper arrow, which counts up.
        Click(ScreenPoint(spin, {arrows.right / 2, 2}));
        spun = kit::WindowText(count);
        PressKey(spun == L"0" ? VK_ESCAPE : VK_RETURN);  // A refused count would bring the message back.
    };
    EXPECT_TRUE(DriveDialog([&] { Choose(L"Browser settings..."); }, mend));
    EXPECT_NE(spun, L"0");
    EXPECT_FALSE(browser->IsMaxDataActive());
    EXPECT_EQ(std::to_wstring(browser->GetMaxData()), spun);
}

}  // namespace
}  // namespace gorq::test
