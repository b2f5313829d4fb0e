#pragma once

#include "browser/model/Component.h"
#include "browser/model/NodeId.h"

namespace gorq {

// What the lists need of the browser window beyond the model.
class IListHost {
public:
    // Shows and selects the node in a tree, or tells the user that it has no place there.
    virtual void ShowNode(NodeId node, Component tree) = 0;
    virtual void ShowSearchDialog() = 0;
    virtual bool IsFilterActive() const = 0;

protected:
    ~IListHost() = default;
};

}  // namespace gorq
