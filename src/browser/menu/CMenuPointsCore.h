#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "browser/menu/CMenuPointCore.h"
#include "data/exchange/CCollCore.h"
#include "kit/ui/Handles.h"

namespace gorq {

// A context menu as data: a pane fills it, the host may change it, then the pane shows it. A pane makes one
// on the stack for each menu, so a menu opened from inside an event cannot disturb the one under way.
class CMenuPointsCore : public CCollCore<CMenuPointCore> {
public:
    std::shared_ptr<CMenuPointCore> AddPoint(std::wstring text, int id);
    void AddSeparator() { AddPoint({}, 0); }

    // The first point with this identifier, or null.
    std::shared_ptr<CMenuPointCore> FindPoint(int id) const;

    // Shows the menu at a screen position and gives the point that the user chose; null when the menu is
    // empty or was dismissed. Messages are dispatched meanwhile; `owner` gets no WM_COMMAND.
    std::shared_ptr<CMenuPointCore> Track(HWND owner, POINT position) const;

private:
    kit::UniqueMenu CreatePopupMenu() const;
};

}  // namespace gorq
