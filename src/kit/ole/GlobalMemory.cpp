#include "kit/ole/GlobalMemory.h"

#include <algorithm>
#include <new>

namespace kit {

UniqueGlobal MakeGlobal(std::span<const std::byte> bytes) {
    UniqueGlobal block(GlobalAlloc(GMEM_FIXED, bytes.size()));
    if (!block) throw std::bad_alloc();
    std::copy(bytes.begin(), bytes.end(), static_cast<std::byte*>(block.get()));
    return block;
}

}  // namespace kit
