#include "kit/ui/Module.h"

// The linker places this symbol at the module's load address.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT

namespace kit {

HINSTANCE ModuleHandle() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring LoadText(UINT id) {
    // With a buffer size of 0 the platform points at the resource itself, which has no terminator.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(ModuleHandle(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace kit
