#pragma once

#include <utility>

#include "hv/vek/AnsiString.h"

namespace hv::vek::osdep {

// Owns one loaded dynamic library, or none.
class SharedLibrary {
public:
    SharedLibrary() = default;
    // A library that cannot be loaded leaves the object empty. The name is searched for as usual.
    explicit SharedLibrary(const wchar_t* fileName);
    explicit SharedLibrary(const AnsiString& fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    virtual ~SharedLibrary() { Unload(); }

    bool IsLoaded() const noexcept { return module_ != nullptr; }
    void Unload() noexcept;
    void Swap(SharedLibrary& other) noexcept { std::swap(module_, other.module_); }

    // Without a library or such an entry point it throws WinError or, with `noThrow`, gives null.
    void* GetSymbol(const AnsiString& name, bool noThrow = false) const;

private:
    void* module_ = nullptr;
};

}  // namespace hv::vek::osdep
