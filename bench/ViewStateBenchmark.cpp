#include <stdexcept>
#include <string>

#include "Benchmark.h"
#include "support/MessagePump.h"
#include "support/TestBrowser.h"

namespace gorq::bench {
namespace {

constexpr int kRunsPerProject = 3;

// Opens that many projects in both trees from a text and writes the text again, painting included.
double SaveAndRestore(int branches, const char* storeType) {
    test::TestBrowser browser(
        test::ConfigurationOptions{},
        test::Replaced(test::BigStoreJson(branches * kRunsPerProject, branches), "ATF", storeType));
    const auto open = [&] {
        browser.Open();
        browser->SetMaxDataActive(false);
    };
    open();
    for (const BrowserNode* project : browser.Model().FindNode(browser.Expand(L""))->children) {
        browser.Model().LoadChildren(project->id);
        for (const Component tree : kTrees) browser->Trees().ExpandNode(project->id, tree);
    }
    browser.Expand(L"", Component::LowerTree);
    const std::wstring text = browser->GetViewState().SaveTreeState();
    browser.Show();

    return Median([&] {
        open();
        return Time([&] {
            browser->GetViewState().RestoreTreeState(text);
            test::PumpMessages();
            if (browser->GetViewState().SaveTreeState() != text) throw std::runtime_error("not restored");
        });
    });
}

const Benchmark kViewState("view state", [](Report& report) {
    constexpr double kLimit = 15;
    report.Ratio("5,000 open branches to 500, keyed by id", SaveAndRestore(5000, "ATF"),
                 SaveAndRestore(500, "ATF"), kLimit);
    report.Ratio("5,000 open branches to 500, keyed by name", SaveAndRestore(5000, "TDM"),
                 SaveAndRestore(500, "TDM"), kLimit);
});

}  // namespace
}  // namespace gorq::bench
