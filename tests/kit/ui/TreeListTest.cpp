/*
 * Drives TreeList with real mouse and keyboard input in a test window and checks selection, caret,
 * scrolling and drawing. SampleTree supplies the labels, loads the numbers when their parent is
 * first expanded and records the calls it gets about clicks and drags. The fixture fills the tree
 * before its window exists, then creates it. Tests take points from the current layout, send input
 * there and read the result from the tree's items or from pixels. Some destroy the window half
 * way, since the items and the scroll position must outlast it.
 */
#include <map>

#include <gmock/gmock.h>

#include "browser/ResourceIds.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/ImageList.h"
#include "kit/ui/TreeList.h"
#include "support/Input.h"
#include "support/Screenshot.h"
#include "support/TestWindow.h"

namespace kit {
namespace {

using namespace gorq::test;
using testing::ElementsAre;
using Keys = std::vector<ItemKey>;

// Number n has the key 100 + n, so the numbers take 100 to 299 and the named items stay below.
enum : ItemKey { kFruit = 1, kNumbers, kApple, kApricot, kBanana, kLong, kFirstNumber = 100 };
constexpr int kNumberCount = 200;

// Fruit { Apple, Apricot, Banana, a long name }, Numbers { loaded on demand }.
struct SampleTree : TreeList {
    std::map<ItemKey, std::wstring> labels;
    std::function<void(ItemKey)> onCaretMoved = [](ItemKey) {};
    Keys dragged;
    std::vector<HitPart> clicked;

    // Ends the window while the labels and the overrides that it calls still exist.
    ~SampleTree() override { Destroy(); }

    void Append(ItemKey parent, ItemKey item, const std::wstring& label) {
        // Comes before Insert, since the tree may ask for the text at once and labels.at throws
        // for an unknown key.
        labels[item] = label;
        // The number of children so far is the place after the last one.
        const TreeItems::Insertion insertion = {item, Items().ChildrenOf(parent).size()};
        Insert(parent, {&insertion, 1});
    }
    ItemLook LookOf(ItemKey item) const override { return {10, 1, item == kNumbers}; }
    std::wstring_view TextOf(ItemKey item, int columnId) const override {
        // The view points into the map, whose entries stay where they are when others are added.
        // It holds until this label is changed.
        return columnId == 0 ? std::wstring_view(labels.at(item)) : L"second";
    }
    bool OnExpanding(ItemKey item) override {
        // Children that are there already, from an earlier expansion or from Append, are kept as
        // they are.
        if (!Items().ChildrenOf(item).empty()) return true;
        // Joins 200 insertions into one update, so the list is not refreshed for each of them.
        BeginUpdate();
        for (ItemKey n = 0; n < kNumberCount; ++n) Append(item, kFirstNumber + n, std::to_wstring(n));
        EndUpdate();
        return true;
    }
    void OnCaretMoved(ItemKey item) override { onCaretMoved(item); }
    void OnClick(const TreeHit& hit) override { clicked.push_back(hit.part); }
    void OnBeginDrag(ItemKey item) override { dragged.push_back(item); }
};

class TreeListTest : public testing::Test {
protected:
    TreeListTest() {
        tree.SetImageLists(images.Handle(), states.Handle());
        tree.SetColumns({{0, L"Name", 200}, {1, L"Other", 80}});
        tree.Append(kNoItem, kFruit, L"Fruit");
        tree.Append(kNoItem, kNumbers, L"Numbers");
        tree.Append(kFruit, kApple, L"Apple");
        tree.Append(kFruit, kApricot, L"Apricot");
        tree.Append(kFruit, kBanana, L"Banana");
        tree.Append(kFruit, kLong, L"Pomegranate && other fruit with a long name");
        tree.Expand(kFruit);
        Show();
    }

    void Show() {
        tree.Create(top.Handle(), 1);
        top.Fill(tree.Handle());
    }
    POINT At(ItemKey item, RECT RowLayout::*part = &RowLayout::label) {
        // The part is chosen by a pointer to member, such as &RowLayout::button. The point fits
        // the present scroll position, so it has to be asked for again after the tree has moved.
        const RECT rect = tree.LayoutOf(item).*part;
        return ScreenPoint(tree.Handle(), {rect.left + 8, Center(rect).y});
    }
    COLORREF BackgroundOf(ItemKey item) {
        const RECT label = tree.LayoutOf(item).label;
        // Close to the corner of the label, to meet the background and not the letters.
        return PixelAt(tree.Handle(), {label.left + 1, label.top + 2});
    }
    Keys Selected() { return tree.Items().SelectedItems(); }
    ItemKey Caret() { return tree.Items().Caret(); }
    ItemKey TopItem() { return tree.Items().AtRow(tree.TopRow())->key; }

    ImageList images{IDB_NODE_IMAGES};
    ImageList states{IDB_STATE_IMAGES};
    // Declared before the tree, so that the tree's window goes first and its parent after it.
    TestWindow top{360, 240};
    SampleTree tree;
};

TEST_F(TreeListTest, MouseSelectsWithControlAndShift) {
    Click(At(kApple));
    // The range runs from Apple, the last item clicked without a key, to Banana.
    Click(At(kBanana), {VK_SHIFT});
    EXPECT_THAT(Selected(), ElementsAre(kApple, kApricot, kBanana));
    Click(At(kApricot), {VK_CONTROL});
    Click(At(kNumbers), {VK_CONTROL});
    EXPECT_THAT(Selected(), ElementsAre(kApple, kBanana, kNumbers));
    EXPECT_EQ(BackgroundOf(kApple), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(BackgroundOf(kApricot), GetSysColor(COLOR_WINDOW));
    SaveScreenshot(top.Handle(), L"tree-list");

    // A click on the state image is reported but leaves the selection alone.
    Click(At(kFruit, &RowLayout::stateImage));
    EXPECT_EQ(tree.clicked.back(), HitPart::StateImage);
    EXPECT_THAT(Selected(), ElementsAre(kApple, kBanana, kNumbers));
    Click(At(kBanana));
    EXPECT_THAT(Selected(), ElementsAre(kBanana));
    top.Focus();
    // Without the focus a selected row has a colour of its own, neither that of the active
    // selection nor that of the window.
    EXPECT_NE(BackgroundOf(kBanana), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(BackgroundOf(kBanana), GetSysColor(COLOR_WINDOW));

    tree.SetMultipleSelection(false);
    // With single selection, Control and Shift do not add items: each click replaces the one
    // before.
    Click(At(kApple), {VK_CONTROL});
    Click(At(kLong), {VK_SHIFT});
    EXPECT_THAT(Selected(), ElementsAre(kLong));
}

TEST_F(TreeListTest, KeysWalkSelectAndExpand) {
    // Each step goes on from the one before, so their order matters. The first Down finds no caret
    // and takes the first row. Left goes from Banana to its parent and then closes it, so the next
    // Down reaches Numbers. The last step selects six rows, which shows that Fruit is open again
    // and Numbers closed.
    const struct {
        WORD key;
        WORD modifier;
        // Down with Control moves the caret alone, so here it can be on an item that is not
        // selected.
        ItemKey caret;
        Keys selected;
    } steps[] = {
        {VK_DOWN, 0, kFruit, {kFruit}},
        {VK_UP, 0, kFruit, {kFruit}},
        {VK_DOWN, 0, kApple, {kApple}},
        {VK_DOWN, VK_SHIFT, kApricot, {kApple, kApricot}},
        {VK_DOWN, VK_CONTROL, kBanana, {kApple, kApricot}},
        {VK_LEFT, 0, kFruit, {kFruit}},
        {VK_LEFT, 0, kFruit, {kFruit}},
        {VK_DOWN, 0, kNumbers, {kNumbers}},
        {VK_RIGHT, 0, kNumbers, {kNumbers}},
        {VK_END, 0, kFirstNumber + kNumberCount - 1, {kFirstNumber + kNumberCount - 1}},
        {VK_BACK, 0, kNumbers, {kNumbers}},
        {VK_SUBTRACT, 0, kNumbers, {kNumbers}},
        {VK_HOME, 0, kFruit, {kFruit}},
        {VK_ADD, 0, kFruit, {kFruit}},
        {VK_END, VK_SHIFT, kNumbers, {kFruit, kApple, kApricot, kBanana, kLong, kNumbers}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        // A modifier of 0 means that none is held; in the list it would be pressed as a key.
        step.modifier ? PressKey(step.key, {step.modifier}) : PressKey(step.key);
        EXPECT_EQ(Caret(), step.caret);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(tree.HitTest(Center(tree.LayoutOf(Caret()).label)).item, Caret()) << "it is not in view";
    }
}

TEST_F(TreeListTest, TypingFindsItems) {
    // Case does not count, and "APR" goes past Apple. A repeated letter steps through the matches:
    // Apple, Apricot and round to Apple again. Without a match the caret stays where Home put it.
    for (const auto& [text, item] : {std::pair(L"APR", kApricot), {L"aaa", kApple}, {L"x", kFruit}}) {
        PressKey(VK_HOME);
        TypeText(text);
        EXPECT_EQ(Caret(), item);
    }
}

TEST_F(TreeListTest, ScrollsAndKeepsItsPlace) {
    Click(At(kNumbers, &RowLayout::button));
    EXPECT_EQ(TopItem(), kNumbers);
    TurnWheel(CenterOf(tree.Handle()), -2);
    // Two notches of three rows each. Numbers is followed by 100, so six rows further down is 105.
    EXPECT_EQ(TopItem(), kFirstNumber + 5);

    Click(At(kFirstNumber + 6));
    const int page = tree.RowsPerPage();
    PressKey(VK_NEXT);
    // Page Down first goes to the last row in view. With 10 rows from 105 that is 114. The next
    // one puts 114 at the top and the caret on 123, and Page Up brings the caret back to 114.
    EXPECT_EQ(Caret(), kFirstNumber + 5 + page - 1);
    PressKey(VK_NEXT);
    PressKey(VK_PRIOR);
    const ItemKey place = kFirstNumber + 5 + page - 1;
    EXPECT_EQ(Caret(), place);
    EXPECT_EQ(TopItem(), place);

    tree.Remove(Keys{kFruit});
    // Five rows above the view are gone, so the tree must hold its place by item and not by row
    // number.
    EXPECT_EQ(TopItem(), place);
    tree.Destroy();
    Show();
    // The new window takes over the place and the selection of the old one.
    EXPECT_EQ(TopItem(), place);
    EXPECT_THAT(Selected(), ElementsAre(place));
    SaveScreenshot(top.Handle(), L"tree-list-scrolled");

    tree.Toggle(kNumbers);
    // One row is left, so the old scroll position cannot stay, and the caret moves from the hidden
    // number to its parent.
    EXPECT_EQ(tree.TopRow(), 0);
    EXPECT_EQ(Caret(), kNumbers);
}

// The numbers are open in the other tree only, scrolled to their end; the fruit in this one only.
TEST_F(TreeListTest, ASharingTreeSeesChangesAndKeepsItsPlace) {
    TestWindow otherTop{360, 240};
    SampleTree other;
    other.ShareItems(tree);
    // Sharing covers the items but not the labels, which belong to each SampleTree.
    other.labels = tree.labels;
    other.Create(otherTop.Handle(), 1);
    otherTop.Fill(other.Handle());
    // This loads the numbers into the shared items, but their labels go into other.labels alone.
    // Numbers stays closed in the first tree, so it shows none of them.
    other.Toggle(kNumbers);
    other.SetCaret(kFirstNumber + kNumberCount - 1);
    const ItemKey place = other.Items().AtRow(other.TopRow())->key;
    ASSERT_GT(place, kFirstNumber);

    constexpr ItemKey kFirst = 77;
    // Both trees must know the label before the item arrives in both.
    tree.labels[kFirst] = other.labels[kFirst] = L"First";
    const TreeItems::Insertion first = {kFirst, 0};
    tree.Insert(kNoItem, {&first, 1});
    // A row came in above the view, so the row number of the top item changed while the item did
    // not.
    EXPECT_EQ(other.Items().AtRow(other.TopRow())->key, place);
    tree.Remove(Keys{kFruit});
    EXPECT_EQ(other.Items().AtRow(other.TopRow())->key, place);
    // First and Numbers are left at the top level, and the 200 numbers count only where Numbers is
    // open.
    EXPECT_EQ(other.Send(LVM_GETITEMCOUNT), 2 + kNumberCount);
    EXPECT_EQ(tree.Send(LVM_GETITEMCOUNT), 2);
    EXPECT_EQ(Caret(), kNoItem);
    EXPECT_EQ(other.Items().Caret(), kFirstNumber + kNumberCount - 1);
}

TEST_F(TreeListTest, DraggingKeepsTheSelectionAndHasAnImage) {
    Click(At(kApple));
    Click(At(kBanana), {VK_CONTROL});
    Drag(At(kApple), At(kNumbers));
    // One press on a selected item reports that item once and keeps the whole selection. A plain
    // click would have reduced it to Apple.
    EXPECT_THAT(tree.dragged, ElementsAre(kApple));
    EXPECT_THAT(Selected(), ElementsAre(kApple, kBanana));
    tree.EnableDrag(false);
    Drag(At(kApple), At(kNumbers));
    // Still the one entry from before: with dragging off, nothing is added.
    EXPECT_THAT(tree.dragged, ElementsAre(kApple));

    tree.SetDropHighlight(kNumbers);
    EXPECT_EQ(BackgroundOf(kNumbers), GetSysColor(COLOR_HIGHLIGHT));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ImageList_GetIconSize(tree.CreateDragImage(kApple).get(), &width, &height));
    // The picture spans the icon and the label and leaves out the button and the state image.
    EXPECT_EQ(width, tree.LayoutOf(kApple).label.right - tree.LayoutOf(kApple).image.left);
}

TEST_F(TreeListTest, TipShowsACutLabelAndPassesClicksOn) {
    MoveMouse(At(kApple));
    EXPECT_FALSE(IsWindowVisible(tree.Tip().Handle()));
    MoveMouse(At(kLong));
    ASSERT_TRUE(IsWindowVisible(tree.Tip().Handle()));
    EXPECT_EQ(tree.Tip().Text(), tree.labels[kLong]);
    SaveScreenshot(top.Handle(), L"tree-list-tip");
    // The tip lies over the label at this point, so the click has to pass through it to select the
    // item and focus the tree.
    Click(At(kLong));
    EXPECT_THAT(Selected(), ElementsAre(kLong));
    EXPECT_EQ(GetFocus(), tree.Handle());

    // Gives the item a child, as there would be nothing to expand otherwise. Having one also keeps
    // OnExpanding from loading the numbers here.
    tree.Append(kLong, kFirstNumber, L"Seed");
    MoveMouse(At(kLong));
    DoubleClick(At(kLong));
    EXPECT_TRUE(tree.Items().IsExpanded(kLong));

    MoveMouse(At(kLong));
    MoveMouse({0, 0});
    // The tip goes some time after the mouse has left, so messages must be handled until then.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(tree.Tip().Handle()); }));
}

TEST_F(TreeListTest, TipGoesWithTheMouseAndMakesWayForAModalDialog) {
    const auto tipIsGone = [&] { return !IsWindowVisible(tree.Tip().Handle()); };
    MoveMouse(At(kLong));
    ASSERT_FALSE(tipIsGone());
    // A modal dialog disables its owner in the same way. The mouse has not moved, so the tip must
    // notice this by itself.
    EnableWindow(top.Handle(), FALSE);
    EXPECT_TRUE(PumpUntil(tipIsGone));
    EnableWindow(top.Handle(), TRUE);

    // Leaves the item and comes back, so that the tip is shown anew after it was hidden.
    MoveMouse(At(kApple));
    MoveMouse(At(kLong));
    MoveMouse({At(kLong).x + 1, At(kLong).y});
    ASSERT_FALSE(tipIsGone());
    // KillTimer succeeds only if this timer was running. With it stopped, the tip has to go
    // because the mouse has left.
    ASSERT_TRUE(KillTimer(tree.Tip().Handle(), 0xF001));
    MoveMouse({0, 0});
    EXPECT_TRUE(PumpUntil(tipIsGone));
}

TEST_F(TreeListTest, FollowsTheFontAndTheHeader) {
    const int height = Height(tree.LayoutOf(kApple).label);
    // A negative height asks for letters of 30 pixels, not counting the space above them, so the
    // rows have to grow.
    LOGFONTW description = {.lfHeight = -30};
    const UniqueFont font(CreateFontIndirectW(&description));
    tree.SetFont(font.get());
    EXPECT_GT(Height(tree.LayoutOf(kApple).label), height);
    Click(At(kBanana));
    EXPECT_EQ(Caret(), kBanana);

    // The first column is 200 wide, so its divider lies there, and 8 pixels down is within the
    // header.
    const POINT divider = ScreenPoint(tree.Handle(), {200, 8});
    Drag(divider, {divider.x - 50, divider.y});
    EXPECT_THAT(tree.ColumnWidths(), ElementsAre(150, 80));
    SaveScreenshot(top.Handle(), L"tree-list-font");
    // The divider is now at 150. A double click on it widens the column until the longest label
    // fits.
    DoubleClick({divider.x - 50, divider.y});
    EXPECT_GT(tree.ColumnWidths()[0], tree.LayoutOf(kLong).label.right);

    tree.Send(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_LT(tree.LayoutOf(kFruit).label.right, 0);
    // The font is local and ends before the fixture's tree does, so the window that uses it goes
    // first.
    tree.Destroy();
}

TEST_F(TreeListTest, AnUpdateIsPaintedAtItsEndAndOnlyIfSomethingChanged) {
    const auto needsPaint = [&] { return GetUpdateRect(tree.Handle(), nullptr, FALSE) != FALSE; };
    tree.BeginUpdate();
    tree.EndUpdate();
    tree.BeginUpdate();
    tree.SetSelected(kApple, true);
    // Covers both updates: the empty one asked for no painting, and the new selection is held back
    // until EndUpdate.
    EXPECT_FALSE(needsPaint());
    tree.EndUpdate();
    EXPECT_TRUE(needsPaint());
}

TEST_F(TreeListTest, TellsScreenReadersOfItsRows) {
    Click(At(kApricot));
    wchar_t text[4] = {};
    // The size counts the closing zero, so three letters of Apricot fit.
    LVITEMW row = {.pszText = text, .cchTextMax = 4};
    tree.Send(LVM_GETITEMTEXTW, 2, &row);
    EXPECT_STREQ(text, L"Apr");
    // Rows count from Fruit at 0, so Apricot is 2. The last argument is the set of state bits that
    // are asked for.
    EXPECT_EQ(tree.Send(LVM_GETITEMSTATE, 2, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(tree.Send(LVM_GETITEMSTATE, 1, LVIS_SELECTED | LVIS_FOCUSED), 0);
}

TEST_F(TreeListTest, ANewPressEndsOneWhoseReleaseNeverCame) {
    const RECT box = tree.LayoutOf(kApple).stateImage;
    const LPARAM beside = MAKELPARAM(box.left - 1, Center(box).y);
    tree.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.left, Center(box).y));
    // The first press, on the edge of the state image, got no release. This one is a pixel to its
    // left and must take its place, or the release would count as a click on the image.
    tree.Send(WM_LBUTTONDOWN, MK_LBUTTON, beside);
    tree.Send(WM_LBUTTONUP, 0, beside);
    EXPECT_THAT(tree.clicked, ElementsAre());
}

TEST_F(TreeListTest, AHandlerMayRemoveTheItemOrTheWindow) {
    // Runs in the middle of the click, so the tree must not go on to select or report an item that
    // is gone.
    tree.onCaretMoved = [&](ItemKey item) { tree.Remove({&item, 1}); };
    Click(At(kApple));
    EXPECT_THAT(Selected(), ElementsAre());
    EXPECT_THAT(tree.clicked, ElementsAre());

    // Here the window itself goes during the click, and what remains of the handling has to do
    // without it.
    tree.onCaretMoved = [&](ItemKey) { tree.Destroy(); };
    Click(At(kBanana));
    EXPECT_EQ(tree.Handle(), nullptr);
}

}  // namespace
}  // namespace kit
