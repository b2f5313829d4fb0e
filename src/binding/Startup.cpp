#include "binding/Startup.h"

#include "binding/LazyLibrary.h"
#include "binding/ProductCore.h"

namespace {

constinit gorq::LazyEntryPoint<long()> startCore(gorq::productCoreLibrary, "orqInit");
constinit gorq::LazyEntryPoint<void()> stopCore(gorq::productCoreLibrary, "orqCleanup");
constinit long startCount = 0;

}  // namespace

long gorqInit() {
    const long result = startCount == 0 ? startCore() : startCount;
    ++startCount;
    return result;
}

long gorqCleanup() {
    if (startCount == 0) return 0;
    if (--startCount == 0) {
        stopCore();
        gorq::UnloadDelayLoadedDlls();
    }
    return startCount;
}
