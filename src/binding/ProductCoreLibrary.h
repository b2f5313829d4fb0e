#pragma once

#include "binding/LazyLibrary.h"

namespace gorq {

// orq.dll. Besides the entry points that hand out its objects it exports
//     extern "C" long orqInit();
//     extern "C" void orqCleanup();
// which only gorqInit and gorqCleanup call.
extern LazyLibrary productCoreLibrary;

}  // namespace gorq
