#pragma once

#include "hv/vek/String.h"

namespace gorq {

// The product's installation folder with a closing backslash; empty when the registry names none.
hv::vek::String GetBinDir();

}  // namespace gorq
