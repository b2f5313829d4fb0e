#pragma once

#include <windows.h>

#include <vector>

namespace gorq {

// The module's life between loading and unloading. Both ends run under the loader lock, so they load no
// library and wait for no thread: the product core starts with the first control, not here.
class CGORQApp {
public:
    // `processEnding`: the other threads and maybe other libraries are gone already. Nothing may be
    // called or released then; whatever is left is to be abandoned.
    using ExitHandler = void (*)(bool processEnding);

    static CGORQApp& Instance();

    // Initialises OLE on the loading thread, for hosts of the exported functions that have not.
    void InitInstance();
    void ExitInstance(bool processEnding);

    // The handler runs at the module's end, while OLE is still initialised.
    void AtExit(ExitHandler handler) { exitHandlers_.push_back(handler); }

    // Start and stop the product core by count; they do nothing outside the module's life.
    void CallControlInit() const;
    void CallControlCleanup() const;

private:
    using Callback = long (*)();

    Callback start_ = nullptr;
    Callback cleanup_ = nullptr;
    DWORD oleThread_ = 0;  // The thread on which OleInitialize succeeded.
    std::vector<ExitHandler> exitHandlers_;
};

// Keeps the product core started. It is declared before whatever holds objects of the product's
// libraries, so that it goes after them.
class CoreLease {
public:
    CoreLease() { CGORQApp::Instance().CallControlInit(); }
    ~CoreLease() { CGORQApp::Instance().CallControlCleanup(); }
    CoreLease(const CoreLease&) = delete;
    CoreLease& operator=(const CoreLease&) = delete;
};

}  // namespace gorq
