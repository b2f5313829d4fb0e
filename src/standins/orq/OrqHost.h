// What orq.dll offers to hosts; link its import library. All of it works whether or not the core is
// started, and the objects stay valid for as long as they are held. Use them on one thread.
#pragma once

#include <unknwn.h>

#include <cstdint>

namespace hv::orq {
struct IAuthentication;
struct IEnvironment;
}  // namespace hv::orq

extern "C" {

// Opens a store file; the object answers hv::orq::IStore and hv::orq::IStoreEx.
HRESULT orqOpenStore(const wchar_t* file, IUnknown** store);

HRESULT orqCreateEnvironment(hv::orq::IEnvironment** environment);

// An authentication that accepts this password and no other.
HRESULT orqCreateAuthentication(const wchar_t* password, hv::orq::IAuthentication** authentication);

// For the instance browser control: the open store that IStoreEx::GetStoreHandle stands for, and the
// key under which IStoreEx::GetInstanceObject gives an instance object. Both fail with E_INVALIDARG.
HRESULT orqGetStoreFromHandle(std::intptr_t handle, IUnknown** store);
HRESULT orqGetInstanceKey(IUnknown* instance, std::intptr_t* key);
}
