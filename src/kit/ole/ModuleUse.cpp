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
    // It fails on a thread of the multithreaded apartment.
    if (SUCCEEDED(OleInitialize(nullptr))) oleThread_ = GetCurrentThreadId();
}

void ModuleUse::End() noexcept {
    if (!open_ || ending_) return;
    ending_ = true;
    // By index: a handler may add another.
    const std::vector<EndHandler>& handlers = EndHandlers();
    for (size_t i = handlers.size(); i-- > 0;) {
        ComBoundary([handler = handlers[i]] { handler(); });
    }
    open_ = false;
    ending_ = false;
    // On any other thread it would undo somebody else's initialisation.
    if (oleThread_ == GetCurrentThreadId()) OleUninitialize();
    oleThread_ = 0;
}

void ModuleUse::AtEnd(EndHandler handler) {
    EndHandlers().push_back(handler);
}

}  // namespace kit
