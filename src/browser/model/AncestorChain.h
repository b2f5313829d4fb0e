#pragma once

#include "browser/model/NodeId.h"

namespace gorq {

class ModelCore;

// Gives the instance of a loose node a place in the trees, below the ancestors that the configuration's
// select path and the store's inverse relations lead to; those that are missing are made. The result is the
// instance's node in the trees. Without a place it is None, and the model is as it was.
NodeId EnsureAncestorChain(ModelCore& core, NodeId node);

}  // namespace gorq
