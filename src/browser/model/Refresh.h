// The two operations that rebuild the trees as a whole.
#pragma once

#include "browser/model/BrowserModel.h"

namespace gorq {

// Refreshes the store and reads the expanded nodes of a branch again. The others lose their children, which
// are read when they are next expanded. Instances that have vanished go, wherever they are.
void Refresh(ModelCore& core, NodeId branch, KeepNodes keep);

// Gives the meta nodes items of their own, or takes them away and shows their children in their place.
void ShowMetaNodes(ModelCore& core, bool show);

}  // namespace gorq
