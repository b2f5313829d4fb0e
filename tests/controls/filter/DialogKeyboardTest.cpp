/*
 * Checks that the filter, find and attribute dialogs can be used from the keyboard alone. Real key
 * presses go to the focused control, and the tests then look at the focus, the boxes or the
 * criteria. Two helpers collect what a dialog offers: one reads access keys from the control
 * texts, the other follows Tab until it comes round.
 */
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "FilterFixture.h"
#include "browser/filter/ResourceIds.h"
#include "data/config/AppProfile.h"

namespace gorq::test {
namespace {

using DialogKeyboardTest = FilterFixture;

// The access keys of all controls of a dialog, the panes' buttons included.
std::vector<wchar_t> AccessKeys(HWND dialog) {
    std::vector<wchar_t> keys;
    EnumChildWindows(
        dialog,
        [](HWND control, LPARAM found) {
            const std::wstring text = kit::WindowText(control);
            // A doubled ampersand stands for a literal one, so the search moves on by two: "A &&
            // &B" gives only b. For an empty text the size minus one wraps round to npos, which is
            // also what find returns, so the loop doesn't start.
            for (auto at = text.find(L'&'); at < text.size() - 1; at = text.find(L'&', at + 2)) {
                if (text[at + 1] != L'&') {
                    // Lower case makes keys that differ only in case count as the same, as they do
                    // for the dialog.
                    reinterpret_cast<std::vector<wchar_t>*>(found)->push_back(
                        static_cast<wchar_t>(std::towlower(text[at + 1])));
                }
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&keys));
    return keys;
}

// The controls that Tab visits, from the focused one round to it, twice over.
std::vector<HWND> TabCycle() {
    std::vector<HWND> cycle = {GetFocus()};
    // The limit of 30 ends the walk if Tab never returns to the first control.
    for (PressKey(VK_TAB); GetFocus() != cycle.front() && cycle.size() < 30; PressKey(VK_TAB)) {
        cycle.push_back(GetFocus());
    }
    // A copy is needed, because inserting a vector's own range into itself isn't allowed.
    const std::vector<HWND> once = cycle;
    cycle.insert(cycle.end(), once.begin(), once.end());
    return cycle;
}

TEST_F(DialogKeyboardTest, EveryAccessKeyReachesOneControlAndActsOnIt) {
    const auto unique = [](const FrameDialog& dialog) {
        std::vector<wchar_t> keys = AccessKeys(dialog.Handle());
        // Sorting puts equal keys side by side, where adjacent_find can see them.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end())
            << kit::WindowText(dialog.Handle());
    };
    InFilterDialog([&](const FrameDialog& dialog) {
        unique(dialog);
        ASSERT_FALSE(IsDlgButtonChecked(dialog.Handle(), IDC_CASE_SENSITIVE));
        PressKey('S', {VK_MENU});
        EXPECT_TRUE(IsDlgButtonChecked(dialog.Handle(), IDC_CASE_SENSITIVE));
        // Cancel keeps the placement, which shows that it was pressed while the dialog is still on the
        // screen.
        ASSERT_FALSE(AppProfile(L"FilterDlg").ReadInt(L"PositionX"));
        PressKey('C', {VK_MENU});
        EXPECT_TRUE(AppProfile(L"FilterDlg").ReadInt(L"PositionX"));
    });
    InListDialog(L"Find...", unique);
    InListDialog(L"Attributes...", unique);
}

TEST_F(DialogKeyboardTest, TypingAnOperatorPicksThatOperator) {
    InFilterDialog([](const FrameDialog& dialog) {
        for (const bool dropped : {false, true}) {
            // Several operators begin with the same character, so picking by the first one isn't
            // enough: "<=" must not stop at "<". Each round replaces the previous operator, which
            // leaves a single criterion, and the whole series runs with the list closed and then
            // dropped down.
            for (const wchar_t* op : {L"<", L"<=", L"<>", L">", L">=", L"="}) {
                dialog.ClickCell(L"name", FrameDialog::kOperator);
                if (dropped) PressKey(VK_F4);
                TypeText(op);
                PressKey(VK_RETURN);
                EXPECT_EQ(dialog.Criteria(), Texts{L"name " + std::wstring(op)}) << dropped;
            }
        }
    });
}

TEST_F(DialogKeyboardTest, TabGoesThroughEachPaneFromItsButtonToItsList) {
    InFilterDialog([](const FrameDialog& dialog) {
        const std::vector<HWND> cycle = TabCycle();
        const std::vector<HWND> panes = {FrameDialog::ButtonOf(dialog.LeftList()), dialog.LeftList(),
                                         FrameDialog::ButtonOf(dialog.RightList()), dialog.RightList()};
        // The four controls must follow each other without a gap. The focus may start in the
        // middle of them, and only the doubled cycle then holds them in one piece.
        EXPECT_NE(std::search(cycle.begin(), cycle.end(), panes.begin(), panes.end()), cycle.end());
    });
}

}  // namespace
}  // namespace gorq::test
