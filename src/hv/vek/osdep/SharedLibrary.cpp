#include "hv/vek/osdep/SharedLibrary.h"

#include <windows.h>

#include "hv/vek/osdep/WinError.h"

namespace hv::vek::osdep {

SharedLibrary::SharedLibrary(const wchar_t* fileName)
    : module_(*fileName ? LoadLibraryW(fileName) : nullptr) {}

void SharedLibrary::Unload() noexcept {
    if (module_) FreeLibrary(static_cast<HMODULE>(std::exchange(module_, nullptr)));
}

void* SharedLibrary::GetSymbol(const AnsiString& name) const {
    constexpr std::uint32_t kNotLoaded = 9999;
    if (!module_) throw WinError("library not loaded", kNotLoaded);
    const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(module_), name.CStr());
    if (!symbol) exception::ThrowWithLocation(WinError(), "hv/vek/osdep/SharedLibrary");
    return reinterpret_cast<void*>(symbol);
}

}  // namespace hv::vek::osdep
