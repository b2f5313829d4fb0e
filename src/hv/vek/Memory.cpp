/*
 * Forwards to the allocator's imported functions; the OrThrow variants turn a null result into an
 * exception.
 */
#include "hv/vek/Memory.h"

#include <new>

extern "C" {
__declspec(dllimport) void* hv_vek_mem_malloc(std::size_t size);
__declspec(dllimport) void* hv_vek_mem_realloc(void* block, std::size_t size);
__declspec(dllimport) void hv_vek_mem_free(void* block);
}

namespace hv::vek {
namespace {

// Derives from std::bad_alloc, so the usual handlers catch it.
class BadAllocation : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

}  // namespace

void* MemAlloc(std::size_t size) noexcept {
    return hv_vek_mem_malloc(size);
}

void* MemRealloc(void* block, std::size_t size) noexcept {
    return hv_vek_mem_realloc(block, size);
}

void MemFree(void* block) noexcept {
    // Null is allowed and does nothing.
    if (block) hv_vek_mem_free(block);
}

void* MemAllocOrThrow(std::size_t size) {
    void* block = MemAlloc(size);
    if (!block) throw BadAllocation();
    return block;
}

void* MemReallocOrThrow(void* block, std::size_t size) {
    void* moved = MemRealloc(block, size);
    // With size 0, null is not taken as a failure but returned, unlike in MemAllocOrThrow.
    if (!moved && size != 0) throw BadAllocation();
    return moved;
}

}  // namespace hv::vek
