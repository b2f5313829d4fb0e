#pragma once

#include <windows.h>

#include <objidl.h>

#include <utility>

namespace kit {

// Owns a storage medium.
class Medium {
public:
    Medium() = default;
    // Takes the medium over.
    explicit Medium(const STGMEDIUM& medium) noexcept : medium_(medium) {}
    Medium(Medium&& other) noexcept : medium_(other.Detach()) {}
    Medium& operator=(Medium&&) = delete;
    ~Medium();

    // A medium with the same data, which is released on its own. Throws ComError or std::bad_alloc.
    static Medium CopyOf(const STGMEDIUM& source, CLIPFORMAT format);

    const STGMEDIUM& Get() const noexcept { return medium_; }
    STGMEDIUM Detach() noexcept { return std::exchange(medium_, {}); }
    void Swap(Medium& other) noexcept { std::swap(medium_, other.medium_); }

private:
    STGMEDIUM medium_{};
};

// The description of a format's whole content in a global memory block.
constexpr FORMATETC GlobalFormat(CLIPFORMAT format) {
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

}  // namespace kit
