/*
 * Drives modal dialogs and menus, whose opening call does not return until they close. A Script is
 * therefore set up before that call, and its steps run from the modal loop: they find the new
 * window, work on it and end it. After the call returns, remaining messages are handled and the
 * outcome is reported. The steps refer to local variables of the driving function, which outlive
 * the script.
 */
#include "support/Modal.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "kit/ui/Geometry.h"
#include "support/Input.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

// An enabled dialog that has appeared since `known` was taken.
HWND NewModalDialog(const std::vector<HWND>& known) {
    for (HWND dialog : VisiblePopups(kDialogClass)) {
        const bool isNew = std::find(known.begin(), known.end(), dialog) == known.end();
        // A disabled dialog is passed over, as one that waits for a modal dialog of its own is
        // disabled.
        if (isNew && IsWindowEnabled(dialog)) return dialog;
    }
    return nullptr;
}

// True once the dialog has gone.
bool Dismiss(HWND dialog) {
    // Also covers a dialog that its driver has already closed.
    if (!IsWindowVisible(dialog)) return true;
    if (IsWindowEnabled(dialog)) {
        // A box with just an OK button may ignore the cancel command, so it is sent a close
        // message as well.
        const bool onlyOk = GetDlgItem(dialog, IDOK) && !GetDlgItem(dialog, IDCANCEL);
        // Posted rather than sent, so the step returns first and the dialog closes in its own
        // loop. A later try sees whether it has gone.
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        if (onlyOk) PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
    return false;
}

MenuEntry ReadEntry(HMENU menu, UINT position) {
    wchar_t text[256] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = static_cast<UINT>(std::size(text));
    GetMenuItemInfoW(menu, position, TRUE, &info);
    // A separator becomes an empty entry, not a gap: an entry's index must remain its position in
    // the menu, which ChooseFromMenu relies on.
    if (info.fType & MFT_SEPARATOR) return {};
    return {text, info.wID, (info.fState & MFS_DISABLED) == 0, (info.fState & MFS_CHECKED) != 0};
}

// Reads the menu that `open` brings up and lets `close` queue the input that ends it.
std::optional<ShownMenu> DriveMenu(const std::function<void()>& open,
                                   const std::function<void(HMENU, const ShownMenu&)>& close) {
    std::optional<ShownMenu> shown;
    const Script script({[&] {
        const std::vector<HWND> windows = VisiblePopups(kMenuClass);
        // The menu is not up yet; the step is tried again.
        if (windows.empty()) return false;
        auto* menu = reinterpret_cast<HMENU>(SendMessageW(windows.front(), MN_GETHMENU, 0, 0));
        ShownMenu& read = shown.emplace();
        GetWindowRect(windows.front(), &read.rect);
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            read.entries.push_back(ReadEntry(menu, static_cast<UINT>(position)));
        }
        close(menu, read);
        return true;
    }});
    // Blocks while the menu is up, and the step above runs in that time. If no menu appears, the
    // result stays empty.
    open();
    PumpMessages();
    return shown;
}

}  // namespace

bool DriveDialog(const std::function<void()>& open, const DialogDriver& drive) {
    return DriveDialogs(open, {drive});
}

bool DriveDialogs(const std::function<void()>& open, const std::vector<DialogDriver>& drivers) {
    // Taken before the opening call, so dialogs that were already there are not mistaken for new
    // ones.
    const std::vector<HWND> known = VisiblePopups(kDialogClass);
    HWND dialog = nullptr;
    size_t driven = 0;
    std::vector<Script::Step> steps;
    for (const DialogDriver& drive : drivers) {
        steps.emplace_back([&] {
            dialog = NewModalDialog(known);
            if (!dialog) return false;
            // Counted before the driver runs, so one that throws counts as well. Its dialog is
            // still dismissed, as the script goes on to the next step, and the exception comes out
            // after the opening call has returned.
            ++driven;
            SetForegroundWindow(dialog);
            drive(dialog);
            return true;
        });
        // Each dialog must be gone before the next driver looks for its own.
        steps.emplace_back([&] { return Dismiss(dialog); });
    }
    const Script script(steps);
    open();
    PumpMessages();
    script.ThrowFailure();
    // False when fewer dialogs appeared than there are drivers.
    return driven == drivers.size();
}

std::vector<std::wstring> ShownMenu::Texts() const {
    std::vector<std::wstring> texts;
    texts.reserve(entries.size());
    for (const MenuEntry& entry : entries) texts.push_back(entry.text);
    return texts;
}

const MenuEntry& ShownMenu::Entry(const std::wstring& text) const {
    for (const MenuEntry& entry : entries) {
        // The text must match exactly, including a "&" or a shortcut that the menu holds; the
        // first match wins.
        if (entry.text == text) return entry;
    }
    throw std::out_of_range("the menu has no such entry");
}

std::optional<ShownMenu> ReadMenu(const std::function<void()>& open) {
    return DriveMenu(open, [](HMENU, const ShownMenu&) { EndMenu(); });
}

bool ChooseFromMenu(const std::function<void()>& open, const std::wstring& text) {
    bool chosen = false;
    DriveMenu(open, [&](HMENU menu, const ShownMenu& shown) {
        // A disabled entry counts as missing: the menu is closed and the result is false.
        const auto entry = std::find_if(shown.entries.begin(), shown.entries.end(),
                                        [&](const MenuEntry& e) { return e.text == text && e.enabled; });
        RECT rect = {};
        chosen = entry != shown.entries.end() &&
                 GetMenuItemRect(nullptr, menu, static_cast<UINT>(entry - shown.entries.begin()), &rect);
        if (chosen) {
            // Queued only, because the menu's own loop has to receive the click after this step
            // returns.
            QueueClick(kit::Center(rect));
        } else {
            EndMenu();
        }
    });
    return chosen;
}

}  // namespace gorq::test
