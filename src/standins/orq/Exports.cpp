#include "binding/Exception.h"
#include "product/core/IAuthentication.h"
#include "product/core/IEnvironment.h"
#include "standins/common/Export.h"
#include "standins/orq/Element.h"
#include "standins/orq/InstList.h"
#include "standins/orq/OrqHost.h"
#include "standins/orq/PersistentKey.h"
#include "standins/orq/Store.h"

namespace standins {
namespace {

class Environment final : public kit::ComObject<hv::orq::IEnvironment> {
public:
    ComPtr<hv::orq::IContainer> CreateContainer(const String& persistentKey) override {
        return kit::MakeCom<InstList>(ResolvePersistentKey(persistentKey));
    }
};

class Authentication final : public kit::ComObject<hv::orq::IAuthentication> {
public:
    explicit Authentication(const wchar_t* password) : password_(password) {}

    void Authenticate(const String& /*user*/, const String& password) override {
        if (password.Compare(password_) != 0) {
            RaiseOrqError(L"The password is wrong", hv::orq::ErrorCode::InvalidArgument);
        }
    }

private:
    String password_;
};

// A host may hold an object for as long as it likes, and nobody could unload the library after the last
// release. So from the first object on, the library and those that it imports stay loaded.
void StayLoaded() {
    static const char kInsideThisModule = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       &kInsideThisModule, &module);
}

// Hands out the object that `make` gives.
template <class Interface, class Make>
HRESULT HandOut(Interface** result, Make make) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return kit::ComBoundary([&] {
        const auto object = make();
        if (!object) return E_INVALIDARG;
        StayLoaded();
        return object->QueryInterface(IID_PPV_ARGS(result));
    });
}

}  // namespace
}  // namespace standins

using standins::HandOut;

// The objects need no started core, so that they can outlive it.
STANDIN_EXPORT long orqInit() {
    return 0;
}

STANDIN_EXPORT void orqCleanup() {}

STANDIN_EXPORT hv::orq::IInstList* orqNewInstList() {
    standins::StayLoaded();
    return kit::MakeCom<standins::InstList>().Detach();
}

STANDIN_EXPORT HRESULT orqOpenStore(const wchar_t* file, IUnknown** store) {
    return HandOut(store, [&] {
        if (!file) throw kit::ComError(E_POINTER);
        return standins::Store::Open(file);
    });
}

STANDIN_EXPORT HRESULT orqCreateEnvironment(hv::orq::IEnvironment** environment) {
    return HandOut(environment, kit::MakeCom<standins::Environment>);
}

STANDIN_EXPORT HRESULT orqCreateAuthentication(const wchar_t* password,
                                               hv::orq::IAuthentication** authentication) {
    return HandOut(authentication, [&] { return kit::MakeCom<standins::Authentication>(password); });
}

STANDIN_EXPORT HRESULT orqGetStoreFromHandle(std::intptr_t handle, IUnknown** store) {
    return HandOut(store, [&] { return standins::Store::FindByHandle(handle); });
}

STANDIN_EXPORT HRESULT orqGetInstanceKey(IUnknown* instance, std::intptr_t* key) {
    if (!key) return E_POINTER;
    const auto element = kit::Query<standins::Element>(instance);
    *key = element ? Quellbase::KeyOf(&element->Instance()) : 0;
    return element ? S_OK : E_INVALIDARG;
}
