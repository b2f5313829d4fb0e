// Rebuilding a branch of the trees after the store has changed.
#pragma once

#include "browser/model/BrowserModel.h"

namespace gorq {

// Refreshes the store and reads the expanded nodes of a branch again. The others lose their children, which
// are read when they are next expanded. Instances that have vanished go, wherever they are.
void Refresh(ModelCore& core, NodeId branch, KeepNodes keep);

}  // namespace gorq
