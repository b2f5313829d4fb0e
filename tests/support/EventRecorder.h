#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "kit/ole/EventConnection.h"
#include "kit/ole/Variant.h"

namespace gorq::test {

// A host's event sink: it records a control's events, and runs a test's handlers inside them.
class EventRecorder {
public:
    struct Event {
        DISPID id;
        // Copies of the values as they arrived, in the order of their declaration.
        std::vector<kit::Variant> arguments;
    };
    // The arguments are the control's own: write through `arguments[n].plVal` and the like.
    using Handler = std::function<void(const kit::EventArguments& arguments)>;

    explicit EventRecorder(IUnknown* control);

    // Replaces the event's handler.
    void On(DISPID event, Handler handler) { handlers_[event] = std::move(handler); }

    const std::vector<Event>& All() const { return events_; }
    std::vector<DISPID> Ids() const;
    int Count(DISPID event) const;
    // Throws when there was none.
    const Event& Last(DISPID event) const;
    void Clear() { events_.clear(); }

    // Lets go of the control; what was recorded stays.
    void Disconnect() { connection_.reset(); }

private:
    void Record(DISPID event, const kit::EventArguments& arguments);

    std::vector<Event> events_;
    std::map<DISPID, Handler> handlers_;
    std::optional<kit::EventConnection> connection_;
};

}  // namespace gorq::test
