#include "kit/ole/TypeLibrary.h"

#include <oleauto.h>

#include "kit/ui/Module.h"

namespace kit {

std::wstring ModulePath() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(ModuleHandle(), path.data(), kLongestPath));
    return path;
}

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    if (FAILED(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.GetAddressOf()))) return nullptr;
    return library;
}

ComPtr<ITypeInfo> FindTypeInfo(REFGUID id) {
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    ComPtr<ITypeInfo> info;
    if (!library || id == IID_IDispatch || FAILED(library->GetTypeInfoOfGuid(id, info.GetAddressOf()))) {
        return nullptr;
    }
    return info;
}

}  // namespace kit
