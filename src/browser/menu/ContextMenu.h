#pragma once

#include <windows.h>

#include <functional>

namespace kit {
class Window;
}

namespace gorq {

class CMenuPointCore;
class CMenuPointsCore;

// The steps of one context menu that differ from pane to pane; ShowContextMenu keeps their order.
struct ContextMenuSteps {
    // Fills the empty menu and lets the owner change or veto it. False shows nothing.
    std::function<bool(CMenuPointsCore& points)> prepare;
    // Told true before the menu opens and false once it has closed, to mark what it was opened on.
    std::function<void(bool tracking)> track;
    // Carries out the chosen point, or forwards it to the owner.
    std::function<void(CMenuPointCore& chosen)> run;
};

// Fills a menu, lets the owner change it, shows it at a screen position over `window` and runs the choice.
// The owner may destroy the window while it changes the menu; then nothing is shown.
void ShowContextMenu(const kit::Window& window, POINT position, const ContextMenuSteps& steps);

}  // namespace gorq
