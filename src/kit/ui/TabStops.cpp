/*
 * Lists the tab stops below a window in sibling order and moves the focus to the neighbour of the
 * one that received Tab. The list is built anew for each key press, so it reflects what is visible
 * and enabled now.
 */
#include "kit/ui/TabStops.h"

#include <algorithm>
#include <vector>

#include "kit/ui/KeyState.h"

namespace kit {
namespace {

void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
        if (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) {
            stops.push_back(child);
        } else {
            // Only windows that are not tab stops themselves are searched for inner ones.
            CollectTabStops(child, stops);
        }
    }
}

}  // namespace

bool WalkTabStops(HWND root, const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || IsKeyDown(VK_CONTROL)) return false;
    std::vector<HWND> stops;
    CollectTabStops(root, stops);
    if (IsKeyDown(VK_SHIFT)) std::ranges::reverse(stops);
    auto stop = std::ranges::find(stops, message.hwnd);
    // A window that is not in the list also leaves the key to the container.
    if (stop == stops.end() || ++stop == stops.end()) return false;
    SetFocus(*stop);
    return true;
}

}  // namespace kit
