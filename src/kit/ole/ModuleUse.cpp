#include "kit/ole/ModuleUse.h"

#include <ole2.h>

#include <vector>

#include "kit/ole/ComError.h"

namespace kit {
namespace {

std::vector<ModuleUse::EndHandler>& EndHandlers() {
    static std::vector<ModuleUse::EndHandler> handlers;
    return handlers;
}

}  // namespace

void ModuleUse::Enter() noexcept {
    if (open_) return;
    open_ = true;
    thread_ = GetCurrentThreadId();
    // It fails on a thread of the multithreaded apartment.
    initialised_ = SUCCEEDED(OleInitialize(nullptr));
}

bool ModuleUse::End() noexcept {
    if (!open_) return true;
    if (ending_ || thread_ != GetCurrentThreadId()) return false;
    ending_ = true;
    // By index: a handler may add another.
    const std::vector<EndHandler>& handlers = EndHandlers();
    for (size_t i = handlers.size(); i-- > 0;) {
        ComBoundary([handler = handlers[i]] { handler(); });
    }
    open_ = false;
    ending_ = false;
    if (std::exchange(initialised_, false)) OleUninitialize();
    thread_ = 0;
    return true;
}

void ModuleUse::AtEnd(EndHandler handler) {
    EndHandlers().push_back(handler);
}

}  // namespace kit
