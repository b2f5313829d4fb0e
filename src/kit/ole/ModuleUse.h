#pragma once

#include <windows.h>

#include <atomic>
#include <utility>

namespace kit {

// The module's use by its host, from the first call into it to the last. The loader lock forbids OLE and
// windows in the module's entry, so they start and end here instead: every entry point runs its body through
// Run, and the calls after which the host may unload the module end the use once nothing holds it any more.
// A later call starts a new use. A use belongs to the thread that began it, and only that thread ends it.
class ModuleUse {
public:
    using EndHandler = void (*)();

    // Runs the body of an entry point within the use, which it begins if none is open: OLE is initialised on
    // the thread of the first call, for hosts that have not.
    //
    //     GORQ_API long gorqInit() { return kit::ModuleUse::Run([] { return StartCore(); }); }
    template <class Body>
    static decltype(auto) Run(Body&& body) {
        Enter();
        return std::forward<Body>(body)();
    }

    // Runs the end handlers, the latest first, while OLE is still initialised, and then undoes what the
    // beginning did. True when no use is open any more; false on any other thread than the one that began the
    // use, whose OLE and windows are not this thread's to end, and while the use is ending.
    static bool End() noexcept;
    // Between the beginning and the end of End's handlers.
    static bool IsOpen() noexcept { return open_; }
    // Whether the calling thread began the open use: only its windows are sure to go before the use ends.
    static bool IsOnItsThread() noexcept { return open_ && thread_ == GetCurrentThreadId(); }

    // The handler runs at the end of every use; it may call into the module, but starts no new use.
    static void AtEnd(EndHandler handler);

private:
    static void Enter() noexcept;

    // Any thread may ask, so what others read is atomic; only the use's own thread changes it once it is
    // open.
    static inline std::atomic<bool> open_ = false;
    static inline std::atomic<bool> ending_ = false;
    static inline std::atomic<DWORD> thread_ = 0;  // The thread that began the use.
    static inline bool initialised_ = false;       // Whether OleInitialize succeeded on it.
};

}  // namespace kit
