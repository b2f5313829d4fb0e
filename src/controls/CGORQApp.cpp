/*
 * Forwards the controls' start, stop and exit requests to StartOwner and kit::ModuleUse, and
 * passes a start or stop on only while the module is in use.
 */
#include "controls/CGORQApp.h"

#include "binding/StartCount.h"
#include "kit/ole/ComError.h"
#include "kit/ole/ModuleUse.h"

namespace gorq {

CGORQApp& CGORQApp::Instance() {
    static CGORQApp application;
    return application;
}

void CGORQApp::AtExit(ExitHandler handler) const {
    kit::ModuleUse::AtEnd(handler);
}

void CGORQApp::CallControlInit() const {
    if (kit::ModuleUse::IsOpen()) StartOwner::StartForControl();
}

// CoreLease calls this from its destructor, which is noexcept, so an exception that got out would
// end the process.
void CGORQApp::CallControlCleanup() const {
    if (kit::ModuleUse::IsOpen()) kit::ComBoundary([] { StartOwner::StopForControl(); });
}

}  // namespace gorq
