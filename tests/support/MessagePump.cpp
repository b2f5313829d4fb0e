/*
 * Runs the thread's message loop for tests, and runs scripted steps from a timer within it or
 * within a modal loop. Windows makes timer messages when no other message is waiting, which lets a
 * step see the effects of earlier input. The timer callback has no object of its own and finds its
 * script through a shared map.
 */
#include "support/MessagePump.h"

#include <map>
#include <utility>

#include "kit/ui/Window.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

constexpr ULONGLONG kTimeoutMs = 30'000;
constexpr UINT kPollMs = 20;

std::map<UINT_PTR, Script*> scripts;

bool PreTranslate(MSG& message) {
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // The toolkit's windows come first; a dialog that it does not know gets the standard dialog
    // keys.
    if (kit::Window::PreTranslate(root, message)) return true;
    return IsDialog(root) && !kit::Window::FromHandle(root) && IsDialogMessageW(root, &message);
}

}  // namespace

void PumpMessages() {
    // On a slow machine a timer is always due again; timers come last, so two in a row mean idle.
    constexpr int kIdleTimers = 2;
    int timersInARow = 0;
    MSG message;
    while (timersInARow < kIdleTimers && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        timersInARow = message.message == WM_TIMER ? timersInARow + 1 : 0;
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
    for (;;) {
        PumpMessages();
        if (condition()) return true;
        if (GetTickCount64() > deadline) return false;
        // Wakes for new messages, but after 20 ms at the latest, so a condition that changes
        // without a message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
}

Script::Script(std::vector<Step> steps)
    : steps_(std::move(steps)), timer_(SetTimer(nullptr, 0, kPollMs, OnTimer)) {
    scripts[timer_] = this;
}

Script::~Script() {
    KillTimer(nullptr, timer_);
    scripts.erase(timer_);
}

void Script::ThrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
}

void CALLBACK Script::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = scripts.find(timer);
    // A timer message may still be queued after KillTimer, when its script has gone.
    if (found == scripts.end()) return;
    Script& script = *found->second;
    // A step may pump messages itself and so bring this timer up again; it must not be entered
    // twice.
    if (script.inStep_ || script.IsDone()) return;
    script.inStep_ = true;
    try {
        // A step that returns false stays next and is tried again at a later tick.
        if (script.steps_[script.next_]()) ++script.next_;
    } catch (...) {
        script.failure_ = std::current_exception();
        ++script.next_;
    }
    script.inStep_ = false;
}

}  // namespace gorq::test
