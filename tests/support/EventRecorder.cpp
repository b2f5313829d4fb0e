/*
 * Keeps a log of a control's events in arrival order and lets a handler stored for an event react
 * to it. The connection calls Record, and the queries read the log that it fills.
 */
#include "support/EventRecorder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gorq::test {

EventRecorder::EventRecorder(IUnknown* control) {
    // The callback holds this object's address, so the recorder must stay where it is while
    // connected.
    connection_.emplace(
        control, [this](DISPID event, const kit::EventArguments& arguments) { Record(event, arguments); });
}

void EventRecorder::Record(DISPID event, const kit::EventArguments& arguments) {
    // Logged before the handler runs, so a handler already finds its own event in the log.
    events_.push_back({event, std::vector<kit::Variant>(arguments.begin(), arguments.end())});
    const auto found = handlers_.find(event);
    if (found == handlers_.end()) return;
    const Handler handler = found->second;  // It may replace itself.
    if (handler) handler(arguments);
}

std::vector<DISPID> EventRecorder::Ids() const {
    std::vector<DISPID> ids(events_.size());
    std::transform(events_.begin(), events_.end(), ids.begin(), [](const Event& event) { return event.id; });
    return ids;
}

int EventRecorder::Count(DISPID event) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [event](const Event& each) { return each.id == event; }));
}

const EventRecorder::Event& EventRecorder::Last(DISPID event) const {
    // Searches backwards for the newest one. The reference it yields lasts until the log next
    // grows or is cleared.
    const auto last = std::find_if(events_.rbegin(), events_.rend(),
                                   [event](const Event& each) { return each.id == event; });
    if (last == events_.rend()) throw std::runtime_error("no event " + std::to_string(event));
    return *last;
}

}  // namespace gorq::test
