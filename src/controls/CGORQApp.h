#pragma once

namespace gorq {

// Joins the controls to the counted start of the product core for as long as the module is in use (see
// kit::ModuleUse): the module's entry runs under the loader lock, so nothing starts or ends there.
class CGORQApp {
public:
    using ExitHandler = void (*)();

    static CGORQApp& Instance();

    // The handler runs at the end of the module's use, while OLE is still initialised and the controls still
    // stop the product core.
    void AtExit(ExitHandler handler) const;

    // Start and stop the product core by count; they do nothing outside the module's use.
    void CallControlInit() const;
    void CallControlCleanup() const;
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
