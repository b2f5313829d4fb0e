#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "CarriedInstances.h"
#include "kit/ole/DispatchCaller.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/TestStore.h"

namespace gorq::test {

using Texts = std::vector<std::wstring>;
using Arguments = kit::EventArguments;

// An automation object as a script sees it: members go by name.
class Scripted {
public:
    explicit Scripted(const VARIANT& object) : caller_(object.punkVal) {}

    template <class... Values>
    kit::Variant Call(const wchar_t* name, const Values&... values) const {
        return caller_.Call(caller_.Find(name).value(), values...);
    }
    template <class Value>
    Value Get(const wchar_t* name) const {
        return kit::ValueOf<Value>(caller_.Get(caller_.Find(name).value()));
    }
    template <class Value>
    void Put(const wchar_t* name, const Value& value) const {
        caller_.Put(caller_.Find(name).value(), value);
    }

private:
    kit::DispatchCaller caller_;
};

// The name of the instance behind an event's element argument; empty for none.
inline std::wstring ElementName(const VARIANT& element) {
    if (!element.pdispVal) return {};
    return InstanceName(Scripted(element).Get<kit::ComPtr<IUnknown>>(L"Instance").Get());
}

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
        Expand({L"Engine lab", L"Start-up"});
    }

    void Reopen() const { Open(store_.Get(), configuration_.Path()); }

    // Runs a handler in every such event; what it throws would otherwise be lost in the control.
    void On(DISPID event, const EventRecorder::Handler& handler) {
        Events().On(event, [handler](const Arguments& arguments) { EXPECT_NO_THROW(handler(arguments)); });
    }

private:
    const TestStore& store_;
    const TestConfiguration configuration_;
};

class TransferFixture : public testing::Test {
protected:
    void Select(std::initializer_list<const wchar_t*> labels) const {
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
    OpenBrowser host_{store_};
};

}  // namespace gorq::test
