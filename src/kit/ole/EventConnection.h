#pragma once

#include <windows.h>

#include <ocidl.h>

#include <functional>
#include <vector>

#include "kit/ole/ComPtr.h"

namespace kit {

// An event's arguments in the order of their declaration. They stay the sender's.
using EventArguments = std::vector<VARIANT>;
// An exception that leaves the handler goes back to the sender as an HRESULT.
using EventHandler = std::function<void(DISPID event, const EventArguments& arguments)>;

// Hands the events of an object's default source interface to a handler for as long as it lives. An object
// without events is no error.
class EventConnection {
public:
    EventConnection(IUnknown* source, EventHandler handler);
    ~EventConnection();
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;

private:
    class Sink;

    ComPtr<Sink> sink_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace kit
