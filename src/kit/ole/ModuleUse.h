#pragma once

#include <windows.h>

namespace kit {

// The module's use by its host, from the first call into it to the last. The loader lock forbids OLE and
// windows in the module's entry, so they start and end here instead: every entry point opens with Enter, and
// the calls after which the host may unload the module end the use once nothing holds it any more. A later
// call starts a new use. For the user-interface thread only.
class ModuleUse {
public:
    using EndHandler = void (*)();

    // Initialises OLE on the thread of the first call, for hosts that have not.
    static void Enter() noexcept;
    // Runs the end handlers, the latest first, while OLE is still initialised, and then undoes Enter.
    static void End() noexcept;
    // Between Enter and the end of End's handlers.
    static bool IsOpen() noexcept { return open_; }

    // The handler runs at the end of every use; it may call into the module, but starts no new use.
    static void AtEnd(EndHandler handler);

private:
    static inline bool open_ = false;
    static inline bool ending_ = false;
    static inline DWORD oleThread_ = 0;  // The thread on which OleInitialize succeeded.
};

}  // namespace kit
