#pragma once

#include <cstddef>

// The product's allocator, hvvekmem.dll. A block that may cross a library boundary comes from here, so that
// one side can grow or free what the other made. Sizes are in bytes.
namespace hv::vek {

// Null when memory is short.
void* MemAlloc(std::size_t size) noexcept;
// Null when memory is short; the block is then untouched.
void* MemRealloc(void* block, std::size_t size) noexcept;
void MemFree(void* block) noexcept;

// These throw std::bad_alloc instead of giving null.
void* MemAllocOrThrow(std::size_t size);
void* MemReallocOrThrow(void* block, std::size_t size);

}  // namespace hv::vek
