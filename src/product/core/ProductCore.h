// The functions of the product core, orq.dll. The first call loads it.
#pragma once

#include <wrl/client.h>

#include "product/core/IInstList.h"

namespace hv::orq {

// A new, empty list.
Microsoft::WRL::ComPtr<IInstList> orqCreateInstList();

}  // namespace hv::orq
