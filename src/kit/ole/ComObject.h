#pragma once

#include <windows.h>

#include <ocidl.h>

#include <atomic>
#include <type_traits>
#include <utility>

#include "kit/ole/ComError.h"
#include "kit/ole/ComPtr.h"
#include "kit/ole/ModuleLock.h"

namespace kit {
namespace detail {

template <class Wanted, class Interface>
void* CastIfAsked(Interface* object, REFIID iid) {
    if constexpr (std::is_base_of_v<Wanted, Interface>) {
        if (iid == __uuidof(Wanted)) return static_cast<Wanted*>(object);
    }
    return nullptr;
}

template <class Interface, class... Wanted>
void* CastToAny(Interface* object, REFIID iid) {
    void* found = nullptr;
    static_cast<void>(((found = CastIfAsked<Wanted>(object, iid)) || ...));
    return found;
}

// An interface answers for itself and for those of the platform's interfaces that it extends.
template <class Interface>
void* CastInterface(Interface* object, REFIID iid) {
    return CastToAny<Interface, Interface, IUnknown, IDispatch, IPersist, IViewObject, IProvideClassInfo,
                     IOleWindow, IOleInPlaceSite, IOleInPlaceUIWindow>(object, iid);
}

template <class... Interfaces, class Object>
void* FindInterfaceIn(Object* object, REFIID iid) {
    void* found = nullptr;
    static_cast<void>(((found = CastInterface<Interfaces>(object, iid)) || ...));
    return found;
}

}  // namespace detail

// IUnknown for a heap object that implements the listed interfaces; the first is its identity.
// Create it with MakeCom. It holds a lock on its module while it lives.
//
//     class Source : public kit::ComObject<IDropSource> { ... };
template <class First, class... Others>
class ComObject : public First, public Others... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = FindInterface(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG remaining = --references_;
        if (remaining == 0) {
            // Tearing down may send messages whose handlers take and drop references.
            references_ = kEnding;
            ComBoundary([this] { OnFinalRelease(); });
            delete this;
        }
        return remaining;
    }

    // The object's identity, without a new reference.
    IUnknown* Unknown() noexcept { return static_cast<First*>(this); }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

    // The pointer for `iid` without a new reference, or null. Override it to answer further ids, such as
    // that of a base interface which is not the platform's.
    virtual void* FindInterface(REFIID iid) noexcept {
        return detail::FindInterfaceIn<First, Others...>(this, iid);
    }

    // Runs before the destructors, while virtual calls still reach the whole object.
    virtual void OnFinalRelease() {}

    // The frame of a COM method: the object stays alive around `body`, whatever a callback releases, and
    // exceptions become HRESULTs.
    template <class Body>
    HRESULT Guarded(Body&& body) noexcept {
        const ComPtr<IUnknown> keepAlive(Unknown());
        return ComBoundary(std::forward<Body>(body));
    }

private:
    static constexpr ULONG kEnding = 0x40000000;

    ModuleLock moduleLock_;
    std::atomic<ULONG> references_ = 1;
};

// Adds interfaces to a class that derives from ComObject.
template <class Base, class... Interfaces>
class ComExtension : public Base, public Interfaces... {
public:
    using Base::Base;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return Base::QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Base::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return Base::Release(); }

protected:
    void* FindInterface(REFIID iid) noexcept override {
        void* inherited = Base::FindInterface(iid);
        return inherited ? inherited : detail::FindInterfaceIn<Interfaces...>(this, iid);
    }
};

// A new object; the result holds its only reference.
template <class Object, class... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments) {
    return Adopt(new Object(std::forward<Arguments>(arguments)...));
}

}  // namespace kit
