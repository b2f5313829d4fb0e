// The product's allocator: one heap for all modules, whichever run-time library each of them uses.

#include <cstdlib>

extern "C" {

__declspec(dllexport) void* hv_vek_mem_malloc(std::size_t size) {
    return std::malloc(size);
}

__declspec(dllexport) void* hv_vek_mem_realloc(void* block, std::size_t size) {
    return std::realloc(block, size);
}

__declspec(dllexport) void hv_vek_mem_free(void* block) {
    std::free(block);
}
}
