#pragma once

#include <memory>
#include <utility>

#include "controls/browser/CViewConnectTNBInt.h"
#include "kit/ole/AutomationObject.h"

namespace gorq {

// How a sub-object reaches its control. The control is its only lasting owner, and drops it as it ends.
struct ControlLink {
    IUnknown* control;
    CViewConnectTNBInt* adapter;
};

// An automation object for a part of the control. It keeps the control alive during a call, but not
// between calls: once the control is gone it answers RPC_E_DISCONNECTED.
template <class Interface>
class SubObject : public kit::AutomationObject<Interface> {
public:
    explicit SubObject(std::weak_ptr<const ControlLink> link) : link_(std::move(link)) {}

protected:
    CViewConnectTNBInt& Adapter() const { return *Link().adapter; }
    CViewConnect& Browser() const { return Adapter().Browser(); }

private:
    ControlLink Link() const {
        const auto link = link_.lock();
        if (!link) throw kit::ComError(RPC_E_DISCONNECTED);
        return *link;
    }

    kit::ComPtr<IUnknown> Pin() override { return Link().control; }

    std::weak_ptr<const ControlLink> link_;
};

}  // namespace gorq
