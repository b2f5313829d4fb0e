#include "controls/CGORQApp.h"

#include <ole2.h>

#include "binding/Startup.h"
#include "kit/ole/ComError.h"

namespace gorq {

CGORQApp& CGORQApp::Instance() {
    static CGORQApp application;
    return application;
}

void CGORQApp::InitInstance() {
    // It fails on a thread of the multithreaded apartment.
    if (SUCCEEDED(OleInitialize(nullptr))) oleThread_ = GetCurrentThreadId();
    start_ = gorqInit;
    cleanup_ = gorqCleanup;
}

void CGORQApp::ExitInstance(bool processEnding) {
    start_ = nullptr;
    cleanup_ = nullptr;
    for (const ExitHandler handler : exitHandlers_) {
        kit::ComBoundary([&] { handler(processEnding); });
    }
    // On any other thread it would undo somebody else's initialisation.
    if (!processEnding && oleThread_ == GetCurrentThreadId()) OleUninitialize();
    oleThread_ = 0;
}

void CGORQApp::CallControlInit() const {
    if (start_) start_();
}

void CGORQApp::CallControlCleanup() const {
    if (cleanup_) kit::ComBoundary([this] { cleanup_(); });
}

}  // namespace gorq
