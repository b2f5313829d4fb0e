/*
 * Drives the filter, search and attribute dialogs, and the browser control that opens them,
 * through mouse and keyboard input, and reads the outcome back from their list windows. The
 * fixture's constructor brings the control to a known state: dialog keys removed from the
 * registry, store opened, two branches expanded. InFilterDialog and InListDialog then open a
 * dialog and hand the test's driver a FrameDialog for it. Nothing caches a list or a row: each
 * call looks the windows up again and finds rows by the text of their first cell, so positions may
 * change between steps.
 */
#include "FilterFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "data/config/AppProfile.h"
#include "kit/ole/Bstr.h"
#include "kit/ui/Geometry.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

// Searching after row -1 starts at the top, and -1 comes back if no row is selected, which gives
// an empty text. Of several selected rows the first one counts.
std::wstring SelectedText(HWND list) {
    const LRESULT row = SendMessageW(list, LVM_GETNEXTITEM, -1, LVNI_SELECTED);
    return row < 0 ? L"" : ListColumnTexts(list, 0).at(row);
}

}  // namespace

// The value is inserted as it is, so a text must bring its own quotation marks while a number such
// as 5 goes in bare. Attribute and operator get their quotes here, and nothing is escaped.
std::string RunFilter(const std::string& attribute, const std::string& op, const std::string& value) {
    return R"({"schema": "Filters", "filters": {"Run": [{"attribute": ")" + attribute +
           R"(", "operator": ")" + op + R"(", "value": )" + value + "}]}}";
}

void ChooseFile(const FrameDialog& dialog, int button, const wchar_t* title, const wchar_t* path) {
    EXPECT_TRUE(DriveDialog([&] { dialog.Press(button); },
                            [&](HWND files) {
                                EXPECT_EQ(kit::WindowText(files), title);
                                // The typing names no window, so it relies on the file dialog
                                // having put the focus on its name field; a click before it would
                                // redirect the text.
                                TypeText(path);
                                PressKey(VK_RETURN);
                            }));
}

// Throws on a missing row, so a misspelt name stops the test with that name in the message instead
// of sending a click elsewhere. Of equal rows the first is found.
int RowOf(HWND list, const std::wstring& text) {
    const Texts rows = ListColumnTexts(list, 0);
    const auto found = std::find(rows.begin(), rows.end(), text);
    if (found == rows.end()) throw std::runtime_error("no row " + testing::PrintToString(text));
    return static_cast<int>(found - rows.begin());
}

int StateImageOf(HWND list, const std::wstring& row) {
    // The one-based image index sits in bits 12 to 15 of the item state, and
    // INDEXTOSTATEIMAGEMASK(1) is 0x1000, so the division moves it down: 0x2000 gives 2, and 0
    // means no state image.
    return static_cast<int>(SendMessageW(list, LVM_GETITEMSTATE, RowOf(list, row), LVIS_STATEIMAGEMASK) /
                            INDEXTOSTATEIMAGEMASK(1));
}

RECT ScreenRectOf(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Left and right are told apart by the order in which VisibleDescendants returns the visible
// lists, so another visible list in the dialog could shift both. at() throws if the list is not
// there.
HWND FrameDialog::LeftList() const {
    return VisibleDescendants(dialog_, WC_LISTVIEWW).at(0);
}

HWND FrameDialog::RightList() const {
    return VisibleDescendants(dialog_, WC_LISTVIEWW).at(1);
}

HWND FrameDialog::ButtonOf(HWND list) {
    return FindWindowExW(GetParent(list), nullptr, WC_BUTTONW, nullptr);
}

std::wstring FrameDialog::CurrentEntity() const {
    return SelectedText(LeftList());
}

std::wstring FrameDialog::SelectedRow() const {
    return SelectedText(RightList());
}

Texts FrameDialog::Criteria() const {
    Texts rows = ListColumnTexts(RightList(), kName);
    for (const Column column : {kOperator, kOperand}) {
        const Texts cells = ListColumnTexts(RightList(), column);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Empty cells add not even a space, so a row without a criterion stays the bare name
            // and compares equal to it.
            if (!cells[row].empty()) rows[row] += L" " + cells[row];
        }
    }
    return rows;
}

void FrameDialog::ChooseEntity(const std::wstring& name) const {
    Click(ListCellPoint(LeftList(), RowOf(LeftList(), name)));
}

void FrameDialog::ClickCell(const std::wstring& row, Column column) const {
    Click(ListCellPoint(RightList(), RowOf(RightList(), row), column));
}

void FrameDialog::ChooseOperator(const std::wstring& row, const wchar_t* op) const {
    ClickCell(row, kOperator);
    // The click is expected to leave the focus on a combo box in the cell. GetFocus sees only the
    // windows of the calling thread's message queue, so this has to run on the dialog's thread.
    HWND combo = GetFocus();
    Click(combo);
    // cbSize must be set before the call. The list has to be open by now, because the last click
    // aims at a place inside it.
    COMBOBOXINFO info = {.cbSize = sizeof info};
    if (!GetComboBoxInfo(combo, &info) || !IsWindowVisible(info.hwndList))
        throw std::runtime_error("no drop-down list");
    RECT entry = {};
    // The whole text must match: a search by prefix could take "<>" for "<".
    const LRESULT index = SendMessageW(combo, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(op));
    SendMessageW(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
    Click(CenterOf(info.hwndList, entry));
}

// The operand goes to whatever the click on its cell gave the focus. No key confirms it here; that
// is left to the caller's next action.
void FrameDialog::Enter(const std::wstring& row, const wchar_t* op, const std::wstring& operand) const {
    ChooseOperator(row, op);
    ClickCell(row, kOperand);
    TypeText(operand);
}

FilterFixture::FilterFixture() {
    // The members are already built here, so the control exists, but no dialog has been opened
    // yet. A key that is missing is no error, hence the unchecked result.
    for (const wchar_t* section : {L"\\FilterDlg", L"\\SearchDlg", L"\\AttribDlg"}) {
        RegDeleteKeyW(HKEY_CURRENT_USER, (std::wstring(kAppProfileKey) + section).c_str());
    }
    Control()->put_EnableContextMenu(TRUE);
    Control()->OpenStore(store_.Get(), kit::Bstr(configuration_.Path()).Get());
    PumpMessages();
    // Each branch is looked up just before it is opened, so the second may be a row that only the
    // first one brings in.
    for (const wchar_t* branch : {L"Engine lab", L"Start-up"}) {
        Click(ListCellPoint(Tree(), RowOf(Tree(), branch)));
        PressKey(VK_RIGHT);
    }
}

HWND FilterFixture::Tree() const {
    return VisibleDescendants(host_.Handle(), WC_LISTVIEWW).at(0);
}

// The last visible list counts as the one in front. While the tree is the only visible list, this
// is the tree itself.
HWND FilterFixture::ShownList() const {
    return VisibleDescendants(host_.Handle(), WC_LISTVIEWW).back();
}

Texts FilterFixture::TreeRows() const {
    PumpMessages();
    const Texts rows = ListColumnTexts(Tree(), 0);
    // Needs the root row to be there, as the copy starts one row after the beginning.
    return {rows.begin() + 1, rows.end()};
}

bool FilterFixture::IsFilterActive() const {
    long active = 0;
    Control()->get_FilterActive(&active);
    // Each query also checks that the tree's heading bears the mark exactly while the control
    // reports a filter, so display and property cannot drift apart unnoticed.
    EXPECT_EQ(ListHeadings(Tree()).at(0).starts_with(L"(F*)"), active != 0);
    return active != 0;
}

void FilterFixture::InFilterDialog(const Driver& drive) {
    EXPECT_TRUE(DriveDialog([&] { EXPECT_EQ(Control()->FilterDialog(), S_OK); },
                            [&](HWND dialog) { drive(FrameDialog(dialog)); }));
}

void FilterFixture::InListDialog(const wchar_t* menuEntry, const Driver& drive) {
    // The click goes to the centre of the list, whatever row or empty space lies there, so the
    // entry must be on the menu in both cases.
    EXPECT_TRUE(DriveDialog([&] { ChooseFromMenu([&] { RightClick(CenterOf(ShownList())); }, menuEntry); },
                            [&](HWND dialog) { drive(FrameDialog(dialog)); }));
}

}  // namespace gorq::test
