// What COM calls in standins.ocx.
#include "kit/ole/ComServer.h"
#include "standins/common/Export.h"
#include "standins/controls/DataStoreTree.h"
#include "standins/controls/InstanceBrowser.h"
#include "standins/controls/PluginSource.h"

namespace standins {
namespace {

kit::ComServer Server() {
    return kit::ComServer({&DataStoreTree::Class(), &InstanceBrowser::Class(), &PluginSource::Class()});
}

}  // namespace
}  // namespace standins

STANDIN_EXPORT HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
    return kit::ComBoundary([&] { return standins::Server().GetClassObject(id, iid, object); });
}

STANDIN_EXPORT HRESULT WINAPI DllCanUnloadNow() {
    return kit::ComServer::CanUnloadNow();
}

STANDIN_EXPORT HRESULT WINAPI DllRegisterServer() {
    return kit::ComBoundary([] { return standins::Server().Register(); });
}

STANDIN_EXPORT HRESULT WINAPI DllUnregisterServer() {
    return kit::ComBoundary([] { return standins::Server().Unregister(); });
}
