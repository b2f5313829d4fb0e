/*
 * Gives the transfer tests a browser control opened on a test store, and the clicks and event
 * lookups they share. The fixture makes the store first and then the browser, which opens it and
 * expands the tree so that labels can be clicked. Handlers go through On, and the recorded events
 * are read back with LastArgument.
 */
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "CarriedInstances.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/TestStore.h"

namespace gorq::test {

using Texts = std::vector<std::wstring>;
using Arguments = kit::EventArguments;

inline kit::ComPtr<IDataObject> Clipboard() {
    kit::ComPtr<IDataObject> data;
    kit::ThrowIfFailed(OleGetClipboard(data.GetAddressOf()));
    return data;
}

// A hosted browser that shows the runs of "Start-up" in its upper tree.
class OpenBrowser : public HostedBrowser {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    explicit OpenBrowser(const TestStore& store) : HostedBrowser(kWidth, kHeight), store_(store) {
        Reopen();
        // Needs the open store, so it comes after Reopen.
        Expand({L"Engine lab", L"Start-up"});
    }

    void Reopen() const { Open(store_.Get(), configuration_.Path()); }

    // Runs a handler in every such event; what it throws would otherwise be lost in the control.
    void On(DISPID event, const EventRecorder::Handler& handler) {
        Events().On(event, [handler](const Arguments& arguments) { EXPECT_NO_THROW(handler(arguments)); });
    }

private:
    // Only a reference, so the store must outlive the browser.
    const TestStore& store_;
    const TestConfiguration configuration_;
};

class TransferFixture : public testing::Test {
protected:
    void Select(std::initializer_list<const wchar_t*> labels) const {
        // The plain click replaces the selection and Ctrl adds to it. The list must not be empty.
        Click(host_.PointOf(*labels.begin()));
        for (const auto* label = labels.begin() + 1; label != labels.end(); ++label) {
            Click(host_.PointOf(*label), {VK_CONTROL});
        }
    }

    template <class Value>
    Value LastArgument(DISPID event, std::size_t index) {
        return kit::ValueOf<Value>(host_.Events().Last(event).arguments.at(index));
    }

    const TestStore store_;
    // Declared after the store, so it is destroyed first.
    OpenBrowser host_{store_};
};

}  // namespace gorq::test
