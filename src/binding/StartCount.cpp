#include "binding/StartCount.h"

#include "binding/LazyLibrary.h"
#include "binding/ProductCoreLibrary.h"
#include "binding/Startup.h"
#include "kit/ole/ModuleLock.h"
#include "kit/ole/ModuleUse.h"

namespace {

constinit gorq::LazyEntryPoint<long()> startCore(gorq::productCoreLibrary, "orqInit");
constinit gorq::LazyEntryPoint<void()> stopCore(gorq::productCoreLibrary, "orqCleanup");
constinit long startCount = 0;
constinit gorq::CleanupHandler beforeCleanup = nullptr;

}  // namespace

void gorq::BeforeCleanup(CleanupHandler handler) {
    beforeCleanup = handler;
}

bool gorq::EndUseIfUnused() noexcept {
    return startCount == 0 && !kit::ModuleLock::IsHeld() && kit::ModuleUse::End();
}

void gorq::StartOwner::StartForControl() {
    gorqInit();
    if (current_) ++current_->starts_;
}

void gorq::StartOwner::StopForControl() {
    if (current_ && current_->starts_ > 0) --current_->starts_;
    gorqCleanup();
}

long gorqInit() {
    return kit::ModuleUse::Run([] {
        const long result = startCount == 0 ? startCore() : startCount;
        ++startCount;
        return result;
    });
}

long gorqCleanup() {
    if (beforeCleanup && startCount > 0) beforeCleanup(startCount - 1);
    if (startCount > 0 && --startCount == 0) {
        stopCore();
        gorq::UnloadDelayLoadedDlls();
    }
    gorq::EndUseIfUnused();
    return startCount;
}
