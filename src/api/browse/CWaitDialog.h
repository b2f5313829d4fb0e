#pragma once

#include <windows.h>

#include <string>
#include <thread>

#include "kit/ui/DisabledWindow.h"
#include "kit/ui/Handles.h"

namespace gorq {

// Tells the user, while it lives, that something slow is going on over `parent`, which takes no input
// meanwhile; without a parent it is centred on the screen. It shows only once the work has lasted long
// enough to be seen, and from a thread of its own, since the work keeps the caller's thread from painting.
class CWaitDialog final {
public:
    CWaitDialog(HWND parent, std::wstring title, std::wstring message);
    ~CWaitDialog();

    CWaitDialog(const CWaitDialog&) = delete;
    CWaitDialog& operator=(const CWaitDialog&) = delete;

private:
    void Run() const;
    void Show() const;

    RECT over_ = {};
    std::wstring title_;
    std::wstring message_;
    kit::UniqueHandle stop_;      // An event that tells the thread to end.
    kit::UniqueHandle finished_;  // An event that the thread sets as it ends.
    kit::DisabledWindow owner_;   // Enabled again on every way out, a thread that cannot start included.
    std::thread thread_;          // Last: it starts once the rest is there.
};

}  // namespace gorq
