#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>

#include "kit/ole/ComPtr.h"

namespace kit {

// The full path of the DLL or program that this code is linked into.
std::wstring ModulePath();

// The type library among this module's resources, registered or not; null when it has none.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

// That library's description of an interface or class; null when there is none.
ComPtr<ITypeInfo> FindTypeInfo(REFGUID id);

}  // namespace kit
