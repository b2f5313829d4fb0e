#include "controls/CGORQApp.h"

#include "binding/Startup.h"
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
    if (kit::ModuleUse::IsOpen()) gorqInit();
}

void CGORQApp::CallControlCleanup() const {
    if (kit::ModuleUse::IsOpen()) kit::ComBoundary([] { gorqCleanup(); });
}

}  // namespace gorq
