#include "browser/menu/ContextMenu.h"

#include <memory>

#include "browser/menu/CMenuPointsCore.h"
#include "kit/ui/Window.h"

namespace gorq {

void ShowContextMenu(const kit::Window& window, POINT position, const ContextMenuSteps& steps) {
    // Each showing has its own points, so a menu opened from inside an event leaves this one alone.
    CMenuPointsCore points;
    if (!steps.prepare(points) || !window.Handle()) return;
    if (steps.track) steps.track(true);
    const std::shared_ptr<CMenuPointCore> chosen = points.Track(window.Handle(), position);
    if (steps.track) steps.track(false);
    if (chosen) steps.run(*chosen);
}

}  // namespace gorq
