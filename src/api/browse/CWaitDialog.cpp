#include "api/browse/CWaitDialog.h"

#include <chrono>
#include <utility>

#include "api/ResourceIds.h"
#include "kit/ui/Dialog.h"
#include "kit/ui/Geometry.h"

namespace gorq {
namespace {

// Work that ends sooner would only make the dialog flash.
constexpr std::chrono::milliseconds kShowAfter{500};

class WaitWindow final : public kit::Dialog {
public:
    WaitWindow() : Dialog(IDD_WAIT) {}
    ~WaitWindow() override { Destroy(); }

private:
    void OnOK() override {}
    void OnCancel() override {}
};

RECT ScreenWorkArea() {
    RECT area = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

}  // namespace

CWaitDialog::CWaitDialog(HWND parent, std::wstring title, std::wstring message)
    : title_(std::move(title)),
      message_(std::move(message)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      finished_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      owner_(parent) {
    if (!parent || !GetWindowRect(parent, &over_)) over_ = ScreenWorkArea();
    thread_ = std::thread([this] {
        Run();
        SetEvent(finished_.get());
    });
}

// The window's thread may have to ask this one something as its window goes, about the activation say.
CWaitDialog::~CWaitDialog() {
    SetEvent(stop_.get());
    HANDLE finished = finished_.get();
    while (MsgWaitForMultipleObjects(1, &finished, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    thread_.join();
}

// Plain events, not the library's stop tokens and condition variables: waiting is all this thread does, and
// the platform's own wait cannot lose a wake-up.
void CWaitDialog::Run() const {
    // Nothing may leave a thread of the host's process.
    try {
        if (WaitForSingleObject(stop_.get(), static_cast<DWORD>(kShowAfter.count())) == WAIT_TIMEOUT) Show();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the user only misses a hint.
    }
}

// The window has no owner: one on the caller's thread would join the two threads' input, and the caller is
// busy.
void CWaitDialog::Show() const {
    WaitWindow window;
    if (!window.Create(nullptr)) return;
    window.SetText(title_);
    window.SetItemText(IDC_WAIT_MESSAGE, message_);
    const RECT own = window.ScreenRect();
    const int x = over_.left + (kit::Width(over_) - kit::Width(own)) / 2;
    const int y = over_.top + (kit::Height(over_) - kit::Height(own)) / 2;
    SetWindowPos(window.Handle(), HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    HANDLE stop = stop_.get();
    while (MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

}  // namespace gorq
