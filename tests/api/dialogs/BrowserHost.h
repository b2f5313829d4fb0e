#pragma once

#include "Host.h"
#include "product/core/IInstList.h"
#include "product/core/INode.h"
#include "support/TestStore.h"

namespace gorq::test {

// A host with a store to browse.
class BrowserHost : public Host {
protected:
    // Runs the dialog with the arguments below. Gives what it raises, and leaves its list in `chosen`.
    std::wstring Browse(const DialogDriver& drive = Accept) {
        std::wstring failure;
        chosen.Reset();
        const auto show = [&] {
            chosen = kit::Adopt(dialogs->ShowTreeNodeBrowser(browsed, title, configurationFile, settingsFile,
                                                             window.Handle()));
        };
        EXPECT_TRUE(DriveDialog([&] { failure = FailureOf(show); }, drive));
        return failure;
    }

    // The names of the chosen instances, each followed by ";".
    std::wstring ChosenNames() const {
        std::wstring names;
        for (size_t index = 0; chosen && index < chosen->GetCount(); ++index) {
            names += kit::Query<hv::orq::INode>(chosen->GetItem(index).Get())->GetValueText(L"name") + L";";
        }
        return names;
    }

    const TestStore store;
    const TestConfiguration configuration;
    const TempFile settings{L"settings.ini"};

    hv::orq::IStore* browsed = store.Get();
    String title;
    String configurationFile = configuration.Path();
    String settingsFile = settings.Path();
    kit::ComPtr<hv::orq::IInstList> chosen;
};

}  // namespace gorq::test
