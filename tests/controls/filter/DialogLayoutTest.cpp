/*
 * Opens the real filter dialog and judges its layout by screen rectangles. One test pulls at the
 * sizing border and at the bar between the two panes with the mouse and compares widths before and
 * after, so it needs a desktop with room for 300 by 200 pixels of growth. The other writes
 * positions and sizes into the FilterDlg profile first, then opens the dialog and looks at where
 * it comes up.
 */
#include <windows.h>

#include <string>
#include <utility>

#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "data/config/AppProfile.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Splitter.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

using DialogLayoutTest = FilterFixture;

// With the mouse, at the lower right corner of the sizing border.
void ResizeBy(HWND dialog, int dx, int dy) {
    // Right and bottom of a RECT lie one pixel past the window, so 2 less is the last pixel but
    // one, still on the border.
    const RECT rect = ScreenRectOf(dialog);
    const POINT corner = {rect.right - 2, rect.bottom - 2};
    Drag(corner, {corner.x + dx, corner.y + dy});
}

int WidthOf(HWND window) {
    return kit::Width(ScreenRectOf(window));
}

// Measures the parents of the lists, since the splitter bar lies between those and not between the
// lists themselves.
std::pair<int, int> PaneWidths(const FrameDialog& dialog) {
    return {WidthOf(GetParent(dialog.LeftList())), WidthOf(GetParent(dialog.RightList()))};
}

// In the button's own font, with a little room on either side.
bool ShowsItsText(HWND button) {
    const std::wstring text = kit::WindowText(button);
    HDC dc = GetDC(button);
    // A DC from GetDC starts with the system font; without this the text would be measured in
    // other letters than the button draws.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    constexpr int kRoom = 4;
    RECT client = {};
    GetClientRect(button, &client);
    // The client area starts at 0, so its right is its width: a text 60 wide needs 68.
    return client.right >= size.cx + 2 * kRoom;
}

TEST_F(DialogLayoutTest, ThePanesKeepTheirSharesAndRoomForTheirButtons) {
    InFilterDialog([](const FrameDialog& dialog) {
        SaveScreenshot(dialog.Handle(), L"filter-dialog-default");
        const RECT opened = ScreenRectOf(dialog.Handle());
        const auto [left, right] = PaneWidths(dialog);
        ASSERT_GT(left, 0);

        ResizeBy(dialog.Handle(), 300, 200);
        // Stops here if the drag did not arrive in full, as the sums below count on exactly 300
        // more.
        ASSERT_EQ(WidthOf(dialog.Handle()), kit::Width(opened) + 300);
        const auto [wideLeft, wideRight] = PaneWidths(dialog);
        EXPECT_EQ(wideLeft + wideRight, left + right + 300);
        // Panes of 200 and 300 would become 320 and 480, both 0.667. The tolerance is for rounding
        // to whole pixels.
        EXPECT_NEAR(static_cast<double>(wideLeft) / wideRight, static_cast<double>(left) / right, 0.01);
        SaveScreenshot(dialog.Handle(), L"filter-dialog-grown");

        ResizeBy(dialog.Handle(), -300, -200);
        const RECT back = ScreenRectOf(dialog.Handle());
        ASSERT_TRUE(EqualRect(&back, &opened));
        // Exact this time: rounding on the way out must not add up on the way back.
        EXPECT_EQ(PaneWidths(dialog), std::pair(left, right));
        SaveScreenshot(dialog.Handle(), L"filter-dialog-grown-and-back");

        // However far the bar between them is dragged.
        for (const bool toTheLeft : {true, false}) {
            // Read again in each pass, because the first drag has moved the bar.
            const RECT entities = ScreenRectOf(GetParent(dialog.LeftList()));
            const POINT bar = {entities.right + kit::Splitter::kBarSize / 2, kit::Center(entities).y};
            // Both targets lie 50 pixels beyond what the bar could reach, so the drag ends at
            // whatever limit the splitter sets.
            Drag(bar, {toTheLeft ? entities.left - 50 : ScreenRectOf(dialog.Handle()).right + 50, bar.y});
            for (HWND list : {dialog.LeftList(), dialog.RightList()}) {
                EXPECT_TRUE(ShowsItsText(FrameDialog::ButtonOf(list))) << toTheLeft;
            }
        }
    });
}

TEST_F(DialogLayoutTest, AStoredPlacementIsFittedIntoTheWorkArea) {
    RECT area = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int tall = kit::Height(area) + 400;
    const int wide = kit::Width(area) + 400;
    // Position and outer size as stored; the size that the dialog is to get, 0 where it keeps the template's.
    const std::pair<RECT, std::pair<int, int>> cases[] = {
        {{20, 30, 700, tall}, {700, kit::Height(area)}},
        {{20, 30, wide, 500}, {kit::Width(area), 500}},
        {{area.right - 60, area.bottom - 60, -1, -1}, {0, 0}},
        {{area.right - 60, area.bottom - 60, 700, 500}, {700, 500}},
    };
    for (const auto& item : cases) {
        const RECT& stored = item.first;
        const std::pair<int, int>& size = item.second;
        kit::Profile profile = AppProfile(L"FilterDlg");
        // The RECT serves as four numbers here: its right and bottom hold a width and a height,
        // not edges.
        profile.WriteInt(L"PositionX", stored.left);
        profile.WriteInt(L"PositionY", stored.top);
        profile.WriteInt(L"Width", stored.right);
        profile.WriteInt(L"Height", stored.bottom);
        InFilterDialog([&](const FrameDialog& dialog) {
            const RECT placed = ScreenRectOf(dialog.Handle());
            RECT inside = {};
            IntersectRect(&inside, &placed, &area);
            // The intersection equals the dialog just when no part sticks out. In a work area of
            // 1920 by 1040, 700 by 500 stored at 1860, 980 would reach to 2560, 1480 and has to be
            // moved.
            EXPECT_TRUE(EqualRect(&inside, &placed)) << stored.left << ", " << stored.top;
            if (size.first > 0) {
                EXPECT_EQ(std::pair(kit::Width(placed), kit::Height(placed)), size);
            }
            // A dialog made smaller could still leave controls behind outside its new edges, so
            // they are checked one by one.
            for (const int id : {IDC_FRAME_HELP, IDC_LOAD_FILTER_FILE, IDC_NEW_FILTER_FILE, IDOK}) {
                const RECT control = ScreenRectOf(dialog.Item(id));
                IntersectRect(&inside, &control, &area);
                EXPECT_TRUE(EqualRect(&inside, &control)) << id;
            }
        });
    }
}

}  // namespace
}  // namespace gorq::test
