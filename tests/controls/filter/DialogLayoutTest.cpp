#include <windows.h>

#include <string>
#include <utility>

#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Splitter.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

using DialogLayoutTest = FilterFixture;

// With the mouse, at the lower right corner of the sizing border.
void ResizeBy(HWND dialog, int dx, int dy) {
    const RECT rect = ScreenRectOf(dialog);
    const POINT corner = {rect.right - 2, rect.bottom - 2};
    Drag(corner, {corner.x + dx, corner.y + dy});
}

int WidthOf(HWND window) {
    return kit::Width(ScreenRectOf(window));
}

std::pair<int, int> PaneWidths(const FrameDialog& dialog) {
    return {WidthOf(GetParent(dialog.LeftList())), WidthOf(GetParent(dialog.RightList()))};
}

// In the button's own font, with a little room on either side.
bool ShowsItsText(HWND button) {
    const std::wstring text = kit::WindowText(button);
    HDC dc = GetDC(button);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    constexpr int kRoom = 4;
    RECT client = {};
    GetClientRect(button, &client);
    return client.right >= size.cx + 2 * kRoom;
}

TEST_F(DialogLayoutTest, ThePanesKeepTheirSharesAndRoomForTheirButtons) {
    InFilterDialog([](const FrameDialog& dialog) {
        SaveScreenshot(dialog.Handle(), L"filter-dialog-default");
        const RECT opened = ScreenRectOf(dialog.Handle());
        const auto [left, right] = PaneWidths(dialog);
        ASSERT_GT(left, 0);

        ResizeBy(dialog.Handle(), 300, 200);
        ASSERT_EQ(WidthOf(dialog.Handle()), kit::Width(opened) + 300);
        const auto [wideLeft, wideRight] = PaneWidths(dialog);
        EXPECT_EQ(wideLeft + wideRight, left + right + 300);
        EXPECT_NEAR(static_cast<double>(wideLeft) / wideRight, static_cast<double>(left) / right, 0.01);
        SaveScreenshot(dialog.Handle(), L"filter-dialog-grown");

        ResizeBy(dialog.Handle(), -300, -200);
        const RECT back = ScreenRectOf(dialog.Handle());
        ASSERT_TRUE(EqualRect(&back, &opened));
        EXPECT_EQ(PaneWidths(dialog), std::pair(left, right));
        SaveScreenshot(dialog.Handle(), L"filter-dialog-grown-and-back");

        // However far the bar between them is dragged.
        for (const bool toTheLeft : {true, false}) {
            const RECT entities = ScreenRectOf(GetParent(dialog.LeftList()));
            const POINT bar = {entities.right + kit::Splitter::kBarSize / 2, kit::Center(entities).y};
            Drag(bar, {toTheLeft ? entities.left - 50 : ScreenRectOf(dialog.Handle()).right + 50, bar.y});
            for (HWND list : {dialog.LeftList(), dialog.RightList()}) {
                EXPECT_TRUE(ShowsItsText(FrameDialog::ButtonOf(list))) << toTheLeft;
            }
        }
    });
}

}  // namespace
}  // namespace gorq::test
