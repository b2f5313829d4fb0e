#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <span>

namespace kit {

struct GlobalDeleter {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};

// Owns a global memory block.
using UniqueGlobal = std::unique_ptr<void, GlobalDeleter>;

// A fixed block that holds exactly these bytes. Throws std::bad_alloc.
UniqueGlobal MakeGlobal(std::span<const std::byte> bytes);

// The bytes of a global memory block, for one scope.
class GlobalView {
public:
    explicit GlobalView(HGLOBAL block) noexcept : block_(block), data_(GlobalLock(block)) {}
    ~GlobalView() {
        if (data_) GlobalUnlock(block_);
    }
    GlobalView(const GlobalView&) = delete;
    GlobalView& operator=(const GlobalView&) = delete;

    // False for a handle that is no block.
    bool IsValid() const noexcept { return data_ != nullptr; }
    std::span<std::byte> Bytes() const noexcept {
        return {static_cast<std::byte*>(data_), data_ ? GlobalSize(block_) : 0};
    }

private:
    HGLOBAL block_;
    void* data_;
};

}  // namespace kit
