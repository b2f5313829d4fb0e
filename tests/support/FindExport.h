#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace gorq::test {

// A module's exported function: FindExport<long()>(module, "gorqInit"). Throws when there is none.
template <class Signature>
Signature* FindExport(HMODULE module, const char* name) {
    const FARPROC entry = module ? GetProcAddress(module, name) : nullptr;
    if (!entry) throw std::runtime_error(std::string("no export ") + name);
    return reinterpret_cast<Signature*>(reinterpret_cast<void*>(entry));
}

// The same from a library that is loaded for it, and stays loaded.
template <class Signature>
Signature* FindExport(const wchar_t* library, const char* name) {
    return FindExport<Signature>(LoadLibraryW(library), name);
}

}  // namespace gorq::test
