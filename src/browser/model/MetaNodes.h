// Switching the meta nodes' items on and off.
#pragma once

namespace gorq {

class ModelCore;

// Gives the meta nodes items of their own, or takes them away and shows their children in their place.
void ShowMetaNodes(ModelCore& core, bool show);

}  // namespace gorq
