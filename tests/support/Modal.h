#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Drives modal dialogs and popup menus. The functions nest: `open` or `drive` may call them again.
namespace gorq::test {

using DialogDriver = std::function<void(HWND dialog)>;

// Calls `open`, and `drive` from inside the modal dialog (or message box) that it brings up. `drive` may
// use support/Input.h; the dialog goes only after it has returned, and is cancelled if it was not ended.
// False when no dialog appeared.
bool DriveDialog(const std::function<void()>& open, const DialogDriver& drive);
// The same for dialogs that appear one after the other.
bool DriveDialogs(const std::function<void()>& open, const std::vector<DialogDriver>& drivers);

struct MenuEntry {
    std::wstring text;  // Empty for a separator.
    UINT id = 0;
    bool enabled = true;
    bool checked = false;

    bool operator==(const MenuEntry&) const = default;
};

struct ShownMenu {
    std::vector<MenuEntry> entries;
    RECT rect = {};  // On the screen.

    std::vector<std::wstring> Texts() const;
    // Throws when there is no such entry.
    const MenuEntry& Entry(const std::wstring& text) const;
};

// Calls `open`, reads the popup menu that it brings up and dismisses it. Nothing when none appeared.
std::optional<ShownMenu> ReadMenu(const std::function<void()>& open);
// Calls `open` and clicks an entry of the popup menu. False when no enabled entry with that text appeared.
bool ChooseFromMenu(const std::function<void()>& open, const std::wstring& text);

}  // namespace gorq::test
