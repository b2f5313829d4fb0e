#include "binding/Startup.h"

#include "binding/LazyLibrary.h"
#include "binding/ProductCore.h"
#include "binding/StartCount.h"

namespace {

constinit gorq::LazyEntryPoint<long()> startCore(gorq::productCoreLibrary, "orqInit");
constinit gorq::LazyEntryPoint<void()> stopCore(gorq::productCoreLibrary, "orqCleanup");
constinit long startCount = 0;
constinit gorq::CleanupHandler beforeCleanup = nullptr;

}  // namespace

long gorq::OpenStarts() {
    return startCount;
}

void gorq::BeforeCleanup(CleanupHandler handler) {
    beforeCleanup = handler;
}

long gorqInit() {
    const long result = startCount == 0 ? startCore() : startCount;
    ++startCount;
    return result;
}

long gorqCleanup() {
    if (beforeCleanup && startCount > 0) beforeCleanup(startCount - 1);
    if (startCount == 0) return 0;
    if (--startCount == 0) {
        stopCore();
        gorq::UnloadDelayLoadedDlls();
    }
    return startCount;
}
