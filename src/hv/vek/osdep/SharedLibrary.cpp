/*
 * Holds a Windows library by its handle, kept as a plain pointer so that the header does not need
 * windows.h.
 */
#include "hv/vek/osdep/SharedLibrary.h"

#include <windows.h>

#include "hv/vek/osdep/WinError.h"

namespace hv::vek::osdep {

// The name must not be null; an empty one loads nothing.
SharedLibrary::SharedLibrary(const wchar_t* fileName)
    : module_(*fileName ? LoadLibraryW(fileName) : nullptr) {}

SharedLibrary::SharedLibrary(const AnsiString& fileName)
    : module_(fileName.IsEmpty() ? nullptr : LoadLibraryA(fileName.CStr())) {}

void SharedLibrary::Unload() noexcept {
    // Clearing the handle first makes a repeated Unload, or the destructor after it, do nothing.
    if (module_) FreeLibrary(static_cast<HMODULE>(std::exchange(module_, nullptr)));
}

void* SharedLibrary::GetSymbol(const AnsiString& name, bool noThrow) const {
    constexpr std::uint32_t kNotLoaded = 9999;
    if (!module_) {
        if (noThrow) return nullptr;
        throw WinError("library not loaded", kNotLoaded);
    }
    const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(module_), name.CStr());
    // WinError reads the thread's last error, so no other system call may come between the look-up
    // and this line.
    if (!symbol && !noThrow) exception::ThrowWithLocation(WinError(), "hv/vek/osdep/SharedLibrary");
    return reinterpret_cast<void*>(symbol);
}

}  // namespace hv::vek::osdep
