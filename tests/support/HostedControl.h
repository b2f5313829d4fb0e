#pragma once

#include "kit/ole/ComPtr.h"
#include "support/EventRecorder.h"
#include "support/TestWindow.h"

namespace gorq::test {

// A new, initialised instance of a registered class. Throws when there is none.
kit::ComPtr<IUnknown> CreateControl(REFCLSID id);

// A control in a container that we did not write, that of atl.dll, filling a top-level window. Its events
// are recorded, and the message pump offers it the keys first, as a host's loop does.
//
//     HostedControl host(__uuidof(ORQTreeNodeBrowser));
//     host.As<IORQTreeNodeBrowser>()->OpenStore(...);
class HostedControl : public TestWindow {
public:
    enum class Start { Active, Inactive };

    explicit HostedControl(REFCLSID id, Start start = Start::Active, int width = 800, int height = 520);
    explicit HostedControl(kit::ComPtr<IUnknown> control, Start start = Start::Active, int width = 800,
                           int height = 520);
    ~HostedControl() override;

    template <class Interface>
    kit::ComPtr<Interface> As() const {
        return kit::Query<Interface>(control_.Get());
    }
    EventRecorder& Events() { return events_; }
    // Null while the control has no window.
    HWND ControlWindow() const;

    // Puts the control into a new container, and gives it the focus.
    void Activate();
    // Destroys the container with its window. The control lives on.
    void Deactivate();
    // Gives up the container and every reference on the control; allowed inside an event.
    void ReleaseControl();

private:
    bool PreTranslateMessage(MSG& message) override;

    kit::ComPtr<IUnknown> control_;
    EventRecorder events_;
    kit::ComPtr<IUnknown> container_;
    HWND containerWindow_ = nullptr;
};

}  // namespace gorq::test
