#include "binding/LazyLibrary.h"

#include <windows.h>

#include <string>

#include "binding/BinDir.h"
#include "hv/vek/osdep/WinError.h"

namespace gorq {
namespace {

// The loaded libraries form a chain, which needs no destructor: they must not be freed under the loader lock.
constinit LazyLibrary* loadedLast = nullptr;

HMODULE LoadFromBinDir(const hv::vek::String& fileName) {
    const hv::vek::String folder = GetBinDir();
    if (folder.IsEmpty()) return nullptr;
    const hv::vek::String path = folder + fileName;
    // What the library imports lies beside it, or else beside the host's program.
    const HMODULE module = LoadLibraryExW(path.CStr(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return module ? module : LoadLibraryW(path.CStr());
}

}  // namespace

void* LazyLibrary::Resolve(const char* entryPoint) {
    if (!module_) Load();
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(module_), entryPoint);
    if (!address) throw LazyBindingError(std::string(fileName_) + " has no entry point " + entryPoint);
    return reinterpret_cast<void*>(address);
}

void LazyLibrary::Load() {
    const hv::vek::String fileName(fileName_);
    module_ = LoadFromBinDir(fileName);
    if (!module_) module_ = LoadLibraryW(fileName.CStr());
    if (!module_) {
        const hv::vek::osdep::WinError cause;
        throw LazyBindingError(std::string(fileName_) + " cannot be loaded: " + cause.what());
    }
    loadedBefore_ = std::exchange(loadedLast, this);
}

void UnloadDelayLoadedDlls() noexcept {
    while (LazyLibrary* library = loadedLast) {
        loadedLast = library->loadedBefore_;
        ++library->generation_;
        FreeLibrary(static_cast<HMODULE>(std::exchange(library->module_, nullptr)));
    }
}

}  // namespace gorq
