#pragma once

#include "EventSink.h"

namespace example {

// A list of the latest events with their arguments, the newest at the bottom.
class EventLog {
public:
    void Create(HWND parent);
    HWND Window() const { return list_; }
    void Move(const RECT& place) const;

    void Add(const Event& event);
    void Add(const std::wstring& name, const std::wstring& details);

private:
    HWND list_ = nullptr;
    unsigned received_ = 0;
};

}  // namespace example
