#pragma once

#include <windows.h>

#include <ocidl.h>

#include <initializer_list>
#include <vector>

#include "kit/ole/ComPtr.h"

namespace kit {

// The sinks of one outgoing interface. It is a member of its container and shares that object's life.
class ConnectionPoint final : public IConnectionPoint {
public:
    // A sink must answer `outgoing`, or else `fallback`, an interface with the same methods.
    ConnectionPoint(IConnectionPointContainer& container, REFIID outgoing, REFIID fallback)
        : container_(container), outgoing_(outgoing), fallback_(fallback) {}
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    static ComPtr<IEnumConnectionPoints> Enumerate(std::initializer_list<IConnectionPoint*> points);

    const IID& Outgoing() const { return outgoing_; }
    bool HasSinks() const { return !connections_.empty(); }
    void DisconnectAll();

    // Calls `notify` with each sink. The sinks may connect and disconnect meanwhile.
    template <class Sink, class Notify>
    void ForEachSink(Notify notify) const {
        for (const Connection& connection : std::vector(connections_)) {
            if (IsConnected(connection.cookie)) notify(*static_cast<Sink*>(connection.sink.Get()));
        }
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    struct Connection {
        DWORD cookie;
        ComPtr<IUnknown> sink;  // Points at the outgoing interface.

        CONNECTDATA HandOut() const { return {ComPtr<IUnknown>(sink).Detach(), cookie}; }
    };

    std::vector<Connection>::const_iterator Find(DWORD cookie) const;
    bool IsConnected(DWORD cookie) const { return Find(cookie) != connections_.end(); }

    IConnectionPointContainer& container_;
    IID outgoing_;
    IID fallback_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

}  // namespace kit
