#pragma once

#include <windows.h>

#include <GorqLib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/HostedControl.h"
#include "support/Input.h"
#include "support/ListProbe.h"
#include "support/Modal.h"
#include "support/TestStore.h"

namespace gorq::test {

using Texts = std::vector<std::wstring>;

// The filter, search or attribute dialog as a user meets it. Rows are named by their first cell.
class FrameDialog {
public:
    enum Column { kName, kOperator, kOperand };

    explicit FrameDialog(HWND dialog) : dialog_(dialog) {}

    HWND Handle() const { return dialog_; }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }
    HWND LeftList() const;
    HWND RightList() const;
    // The button above a list.
    static HWND ButtonOf(HWND list);

    Texts Entities() const { return ListColumnTexts(LeftList(), 0); }
    std::wstring CurrentEntity() const;
    std::wstring SelectedRow() const;
    // "speed > 5", or the name alone, for each row of the criteria.
    Texts Criteria() const;

    void Press(int id) const { Click(Item(id)); }
    void ChooseEntity(const std::wstring& name) const;
    void ClickCell(const std::wstring& row, Column column) const;
    // Picks from the drop-down list with the mouse.
    void ChooseOperator(const std::wstring& row, const wchar_t* op) const;
    void Enter(const std::wstring& row, const wchar_t* op, const std::wstring& operand) const;

private:
    HWND dialog_;
};

// A filter file with one criterion on the runs; the value in JSON.
std::string RunFilter(const std::string& attribute, const std::string& op, const std::string& value);
// Clicks a button that opens the file dialog, and enters a name there.
void ChooseFile(const FrameDialog& dialog, int button, const wchar_t* title, const wchar_t* path);

int RowOf(HWND list, const std::wstring& text);
int StateImageOf(HWND list, const std::wstring& row);
RECT ScreenRectOf(HWND window);

// The browser control on the small store, with "Start-up" open in the upper tree and no stored placements.
class FilterFixture : public testing::Test {
protected:
    using Driver = std::function<void(const FrameDialog&)>;

    FilterFixture();

    kit::ComPtr<IORQTreeNodeBrowser> Control() const { return host_.As<IORQTreeNodeBrowser>(); }
    HWND Tree() const;
    HWND ShownList() const;
    // Below the root.
    Texts TreeRows() const;
    bool IsFilterActive() const;

    void InFilterDialog(const Driver& drive);
    // Opens a dialog from the menu of the list that is in front.
    void InListDialog(const wchar_t* menuEntry, const Driver& drive);

    TestStore store_;
    TestConfiguration configuration_{{.levels = {"Project", "runs", "channels"}}};
    HostedControl host_{__uuidof(ORQTreeNodeBrowser)};
};

}  // namespace gorq::test
