#pragma once

#include <cstdint>

namespace gorq {

// Names a node. An id is never used twice, not even for another store, so it is safe to keep across a call
// of the owner, a modal loop or a message: the node is looked up afterwards and may be gone.
enum class NodeId : std::uint64_t { None = 0 };

}  // namespace gorq
