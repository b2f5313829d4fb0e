// The tree node browser dialog on a host's worker thread, beside the thread that began the module's use.

#include <windows.h>

#include <functional>
#include <thread>

#include "BrowserHost.h"
#include "binding/Startup.h"

namespace gorq::test {
namespace {

using WorkerThread = BrowserHost;

// The top-level windows of the module that the calling thread still has, shown or not.
int WindowsOfTheModuleHere() {
    int windows = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM count) {
            const auto instance = reinterpret_cast<HMODULE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
            if (instance == GetModuleHandleW(L"gorq.dll")) ++*reinterpret_cast<int*>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Runs `work` on a new thread of its own single-threaded apartment, as a host's worker would.
void OnWorkerThread(const std::function<void()>& work) {
    std::thread([&] {
        OleInitialize(nullptr);
        work();
        OleUninitialize();
    }).join();
}

// The window manager would tear such a window down as the thread ends, after the host has ended OLE there.
TEST_F(WorkerThread, LeavesNoBrowserWindowBehindOnceItsDialogIsDone) {
    int windowsLeft = -1;
    OnWorkerThread([&] {
        gorqInit();
        const auto show = [&] {
            kit::Adopt(gorqShowTreeNodeBrowser(browsed, &title, &configurationFile, &settingsFile, nullptr,
                                               &status));
        };
        EXPECT_TRUE(DriveDialog(show, Accept));
        gorqCleanup();
        windowsLeft = WindowsOfTheModuleHere();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(windowsLeft, 0);
}

// Only the thread that made a window can close it, even where the host ends its last start elsewhere.
TEST_F(WorkerThread, LeavesTheParkedBrowserOfAnotherThreadAlone) {
    HWND tree = nullptr;
    Browse([&](HWND dialog) {
        tree = GetFocus();
        Accept(dialog);
    });
    OnWorkerThread([&] {
        gorqClearTreeNodeBrowserCache(browsed, &status);
        gorqCleanup();
        gorqInit();
    });
    EXPECT_EQ(status, 0);
    Browse([&](HWND dialog) {
        EXPECT_EQ(GetFocus(), tree) << "the parked browser is the one that shows";
        Accept(dialog);
    });
}

}  // namespace
}  // namespace gorq::test
