#pragma once

#include <memory>
#include <utility>

#include "controls/AutomationCollection.h"
#include "controls/events/Loan.h"
#include "kit/ole/AutomationObject.h"

namespace gorq {

// The automation object for something that is lent during an event, or for an item of it. It owns nothing,
// and answers RPC_E_DISCONNECTED once the event is over or the item removed.
template <class Interface, class Core>
class EventObject : public kit::AutomationObject<Interface> {
public:
    explicit EventObject(const Loan<Core>& loan) : core_(loan.Borrow()), event_(core_) {}
    EventObject(const std::shared_ptr<Core>& item, std::weak_ptr<void> event)
        : core_(item), event_(std::move(event)) {}

protected:
    // Keeps an item alive for the expression that uses it, whatever the host removes meanwhile.
    std::shared_ptr<Core> Target() const {
        std::shared_ptr<Core> core = core_.lock();
        if (!core || event_.expired()) throw kit::ComError(RPC_E_DISCONNECTED);
        return core;
    }

    const std::weak_ptr<void>& Event() const { return event_; }

private:
    kit::ComPtr<IUnknown> Pin() override {
        Target();
        return nullptr;
    }

    std::weak_ptr<Core> core_;
    std::weak_ptr<void> event_;
};

// The same for a CCollCore.
template <class Interface, class Core, class Element>
class EventCollection : public AutomationCollection<EventObject<Interface, Core>, Element> {
public:
    explicit EventCollection(const Loan<Core>& loan)
        : AutomationCollection<EventObject<Interface, Core>, Element>(loan) {}

private:
    HRESULT RemoveAt(long index) override {
        this->Target()->RemoveAt(index);
        return S_OK;
    }

    long GetCount() override { return this->Target()->GetCount(); }

    HRESULT Clear() override {
        this->Target()->RemoveAll();
        return S_OK;
    }
};

}  // namespace gorq
