#include "binding/ProductCoreLibrary.h"

namespace gorq {

constinit LazyLibrary productCoreLibrary("orq.dll");

}  // namespace gorq
