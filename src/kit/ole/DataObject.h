#pragma once

#include <windows.h>

#include <objidl.h>

#include "kit/ole/ComPtr.h"

namespace kit {

// A new, empty data object for drag and drop and the clipboard. It keeps what SetData gives it and hands out
// copies.
//
// The clipboard may hold the object long after the host has freed this module, so the first call makes the
// module stay loaded until the process ends.
ComPtr<IDataObject> CreateDataObject();

}  // namespace kit
