#include "abuse/leaks/Census.h"

#include <windows.h>

#include <array>
#include <span>

#include "support/References.h"

namespace gorq::test {
namespace {

// A heap that poisons freed blocks keeps the latest ones out of use, and lists them as busy.
bool IsInUse(const PROCESS_HEAP_ENTRY& entry) {
    constexpr DWORD kPoison = 0xfeeefeee;
    return (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) && *static_cast<const DWORD*>(entry.lpData) != kPoison;
}

int CountHeapBlocks() {
    std::array<HANDLE, 64> heaps{};
    int blocks = 0;
    for (HANDLE heap : std::span(heaps).first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) blocks += IsInUse(entry);
        HeapUnlock(heap);
    }
    return blocks;
}

int CountWindowsBelow(HWND parent) {
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + CountWindowsBelow(window);
    }
    return count;
}

// Wine's GetGuiResources counts nothing, but it takes an index of the handle table for a handle.
int CountGdiObjects() {
    int count = 0;
    for (WORD index = 1; index != 0; ++index) count += GetObjectType(ULongToHandle(index)) != 0;
    return count;
}

}  // namespace

Census Census::Take(IUnknown* store) {
    return {CountHeapBlocks(), CountWindowsBelow(nullptr) + CountWindowsBelow(HWND_MESSAGE),
            CountGdiObjects(), static_cast<int>(References(store))};
}

Census Census::operator-(const Census& earlier) const {
    return {heapBlocks - earlier.heapBlocks, windows - earlier.windows, gdiObjects - earlier.gdiObjects,
            storeReferences - earlier.storeReferences};
}

std::ostream& operator<<(std::ostream& stream, const Census& census) {
    return stream << census.heapBlocks << " heap blocks, " << census.windows << " windows, "
                  << census.gdiObjects << " GDI objects, " << census.storeReferences << " store references";
}

}  // namespace gorq::test
