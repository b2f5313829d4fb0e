#pragma once

#include <windows.h>

#include "browser/model/NodeId.h"

namespace gorq {

class CInstTree;
class CMenuPointsCore;
class CTreeController;

// One showing of a tree's context menu, for a node or for empty space.
class TreeMenu {
public:
    TreeMenu(CTreeController& controller, CInstTree& tree, NodeId node)
        : controller_(controller), tree_(tree), node_(node) {}

    // Lets the owner change or veto the menu, shows it at a screen position and carries out the choice.
    void Run(POINT position);

private:
    void BuildContextMenu(CMenuPointsCore& points) const;
    bool IsPropertiesEnabled() const;
    // False for a command of the owner's.
    bool Execute(int command);
    void ShowSettings();

    CTreeController& controller_;
    CInstTree& tree_;
    NodeId node_;
};

}  // namespace gorq
