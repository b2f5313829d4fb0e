/*
 * Keeps the sinks of one outgoing interface, each under a cookie. Advise adds an entry, Unadvise
 * and DisconnectAll take entries out, and ForEachSink in the header walks a copy while checking
 * each cookie against the live list. Releasing a sink can run foreign code that calls back into
 * these methods, so entries leave the list before their references are dropped.
 */
#include "kit/ole/ConnectionPoint.h"

#include <olectl.h>

#include <algorithm>
#include <utility>

#include "kit/ole/Enumerator.h"

namespace kit {
namespace {

struct PointEntry {
    ComPtr<IConnectionPoint> point;

    // The copy adds a reference and Detach gives it away, so the receiver owns one and the entry
    // keeps its own.
    IConnectionPoint* HandOut() const { return ComPtr<IConnectionPoint>(point).Detach(); }
};

}  // namespace

ComPtr<IEnumConnectionPoints> ConnectionPoint::Enumerate(std::initializer_list<IConnectionPoint*> points) {
    std::vector<PointEntry> entries;
    for (IConnectionPoint* point : points) entries.push_back({point});
    return MakeCom<Enumerator<IEnumConnectionPoints, IConnectionPoint*, PointEntry>>(std::move(entries));
}

void ConnectionPoint::DisconnectAll() {
    // A sink that ends may call back, so the list is empty before the first one is released.
    const std::vector<Connection> released = std::exchange(connections_, {});
}

std::vector<ConnectionPoint::Connection>::const_iterator ConnectionPoint::Find(DWORD cookie) const {
    return std::find_if(connections_.begin(), connections_.end(),
                        [cookie](const Connection& connection) { return connection.cookie == cookie; });
}

// Answers for IConnectionPoint and IUnknown alone. The point has an identity of its own, although
// its references are counted by the container.
STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = detail::CastInterface<IConnectionPoint>(this, iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) return E_POINTER;
    *iid = outgoing_;
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return container ? container_.QueryInterface(IID_PPV_ARGS(container)) : E_POINTER;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    return ComBoundary([&] {
        ComPtr<IUnknown> outgoing;
        // The pointer stored is the sink's outgoing interface, though its type says IUnknown.
        // ForEachSink casts it back, which is why the fallback must have the same methods.
        auto** place = reinterpret_cast<void**>(outgoing.GetAddressOf());
        if (FAILED(sink->QueryInterface(outgoing_, place)) &&
            FAILED(sink->QueryInterface(fallback_, place))) {
            return CONNECT_E_CANNOTCONNECT;
        }
        // Counting starts at 1, which tells a first cookie from the 0 left by a failed call;
        // Unadvise does not turn the counter back.
        connections_.push_back({++lastCookie_, outgoing});
        *cookie = lastCookie_;
        return S_OK;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    const auto connection = Find(cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
    // Keeps the sink alive past the erase, so that a callback from its destructor finds the entry
    // already gone.
    const ComPtr<IUnknown> releasedLast = connection->sink;
    connections_.erase(connection);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    if (!connections) return E_POINTER;
    *connections = nullptr;
    return ComBoundary([&] {
        *connections = MakeCom<Enumerator<IEnumConnections, CONNECTDATA, Connection>>(connections_).Detach();
    });
}

}  // namespace kit
