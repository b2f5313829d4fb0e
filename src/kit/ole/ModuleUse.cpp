#include "kit/ole/ModuleUse.h"

#include <ole2.h>

#include <utility>
#include <vector>

#include "kit/ole/ComError.h"

namespace kit {
namespace {

std::vector<ModuleUse::EndHandler>& EndHandlers() {
    static std::vector<ModuleUse::EndHandler> handlers;
    return handlers;
}

}  // namespace

// Of two threads that call at once, one begins the use.
void ModuleUse::Enter() noexcept {
    bool open = false;
    if (!open_.compare_exchange_strong(open, true)) return;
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
    const bool initialised = std::exchange(initialised_, false);
    thread_ = 0;
    ending_ = false;
    // Last, since another thread may begin the next use from here on.
    open_ = false;
    if (initialised) OleUninitialize();
    return true;
}

void ModuleUse::AtEnd(EndHandler handler) {
    EndHandlers().push_back(handler);
}

}  // namespace kit
