#pragma once

#include <unknwn.h>

#include <ostream>

namespace gorq::test {

// What the process holds of everything that a control could leak.
struct Census {
    int heapBlocks = 0;  // Of all heaps.
    int windows = 0;     // Of this thread.
    int gdiObjects = 0;
    int storeReferences = 0;

    static Census Take(IUnknown* store);
    Census operator-(const Census& earlier) const;
    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Census& census);

}  // namespace gorq::test
