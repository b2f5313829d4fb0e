#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <vector>

namespace gorq::test {

// Handles queued messages until there are none, as a host's loop would: windows may pre-translate them.
void PumpMessages();

// Handles messages until the condition holds. False after a generous time-out.
bool PumpUntil(const std::function<bool()>& condition);

// Works through steps from a timer, and so from inside whichever modal loop is running. A step is tried
// only when the queued input has been handled, and again until it returns true.
class Script {
public:
    using Step = std::function<bool()>;

    explicit Script(std::vector<Step> steps);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    bool IsDone() const { return next_ == steps_.size(); }
    // An exception cannot pass through a modal loop: the step counts as done, and this throws it.
    void ThrowFailure() const;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);

    std::vector<Step> steps_;
    size_t next_ = 0;
    bool inStep_ = false;
    UINT_PTR timer_;
    std::exception_ptr failure_;
};

}  // namespace gorq::test
