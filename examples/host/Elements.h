#pragma once

#include <string>

#include "Com.h"

namespace example {

// The store's object behind an element of the browser; null for anything else.
ComPtr<IUnknown> InstanceOf(IUnknown* element);

// The value of the attribute "name" of a store's object; empty when it has none.
std::wstring NameOf(IUnknown* instance);

}  // namespace example
