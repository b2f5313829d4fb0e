// What the loader and COM call.

#include <windows.h>

#include "binding/Export.h"
#include "controls/CGORQApp.h"
#include "controls/browser/CTreeNodeBrowserCtrl.h"
#include "controls/pages/PropertyPages.h"
#include "controls/properties/CPropertyListCtrl.h"
#include "kit/ole/ComServer.h"

namespace gorq {
namespace {

constexpr kit::TypeLibraryId kTypeLibrary = {
    .id = {0x6e9d01d8, 0xfdf2, 0x11d6, {0x90, 0xef, 0x00, 0xc0, 0xf0, 0x4c, 0x1e, 0x46}},
    .major = 1,
    .minor = 0,
    .locale = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
};

kit::ComServer Server() {
    return kit::ComServer(
        {&CPropertyListCtrl::Class(), &CTreeNodeBrowserCtrl::Class(), &CPropertyListPropPage::Class(),
         &CBrowseTreePropPage::Class(), &CTreeNodeBrowserPropPage::Class()},
        kTypeLibrary);
}

}  // namespace
}  // namespace gorq

extern "C" {

BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* processEnding) {
    if (reason == DLL_PROCESS_ATTACH) gorq::CGORQApp::Instance().InitInstance();
    if (reason == DLL_PROCESS_DETACH) gorq::CGORQApp::Instance().ExitInstance(processEnding != nullptr);
    return TRUE;
}

GORQ_API HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
    return kit::ComBoundary([&] { return gorq::Server().GetClassObject(id, iid, object); });
}

GORQ_API HRESULT WINAPI DllCanUnloadNow() {
    return kit::ComServer::CanUnloadNow();
}

GORQ_API HRESULT WINAPI DllRegisterServer() {
    return kit::ComBoundary([] { return gorq::Server().Register(); });
}

GORQ_API HRESULT WINAPI DllUnregisterServer() {
    return kit::ComBoundary([] { return gorq::Server().Unregister(); });
}
}
