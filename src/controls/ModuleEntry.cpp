// What the loader and COM call.

#include <windows.h>

#include "binding/Export.h"
#include "binding/StartCount.h"
#include "controls/browser/CTreeNodeBrowserCtrl.h"
#include "controls/pages/PropertyPages.h"
#include "controls/properties/CPropertyListCtrl.h"
#include "kit/ole/ComServer.h"
#include "kit/ole/ModuleUse.h"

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

// The module has no entry of its own: under the loader lock nothing may start or end, so OLE, windows and the
// product core start and end with these calls (kit::ModuleUse).
GORQ_API HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
    return kit::ModuleUse::Run(
        [&] { return kit::ComBoundary([&] { return gorq::Server().GetClassObject(id, iid, object); }); });
}

// COM unloads the module after a yes, so the module's use ends first. While a host's start is open, or the
// use belongs to another thread, the answer is no.
GORQ_API HRESULT WINAPI DllCanUnloadNow() {
    return gorq::EndUseIfUnused() ? S_OK : S_FALSE;
}

GORQ_API HRESULT WINAPI DllRegisterServer() {
    const HRESULT result =
        kit::ModuleUse::Run([] { return kit::ComBoundary([] { return gorq::Server().Register(); }); });
    gorq::EndUseIfUnused();
    return result;
}

GORQ_API HRESULT WINAPI DllUnregisterServer() {
    const HRESULT result =
        kit::ModuleUse::Run([] { return kit::ComBoundary([] { return gorq::Server().Unregister(); }); });
    gorq::EndUseIfUnused();
    return result;
}
}
