#pragma once

#include <string>

namespace gorq {

class CMenuPointCore;
class CMenuPointsCore;

// What the property list asks of whoever holds it: the browser's list controller or the Property List
// control. `attribute` is the name in the row that the menu was opened on; empty for no row.
class IInfoWndContainer {
public:
    virtual void OnHelp(unsigned context) = 0;
    // Fills the empty menu. False keeps it from being shown.
    virtual bool OnContextMenu(CMenuPointsCore& points, const std::wstring& attribute) = 0;
    virtual void OnMenuPointSelected(CMenuPointCore& point, const std::wstring& attribute) = 0;

protected:
    ~IInfoWndContainer() = default;
};

}  // namespace gorq
