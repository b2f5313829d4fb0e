#include "binding/ProductCore.h"

namespace gorq {

constinit LazyLibrary productCoreLibrary("orq.dll");

}  // namespace gorq
