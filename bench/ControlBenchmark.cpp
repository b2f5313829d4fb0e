/*
 * Times the control's collection of marked elements as a host sees it: filling it with one key
 * press, reading it by index and emptying it element by element. Marking and removing alternate,
 * since each leaves the state that the other needs. Reading leaves the marks alone, so it comes
 * last, after the larger host has been marked once more.
 */
#include "bench/Benchmark.h"
#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/TestStore.h"

namespace gorq::bench {
namespace {

// The control in a host, with a group of runs expanded and current.
class HostedRuns {
public:
    explicit HostedRuns(int runs)
        : runs_(runs),
          store_(test::BigStoreJson(runs)),
          configuration_({.levels = {"Run"}, .browseOptions = {"SHOW_META_INFO"}, .maxData = runs + 1}) {
        host_.Events().Disconnect();
        host_.Open(store_.Get(), configuration_.Path());
        host_.Expand({L"Engine lab", L"Run"});
        marked_ = test::Get(host_.Control(), &IORQTreeNodeBrowser::get_MarkedElements);
    }

    double MarkAll() {
        const double time = Time([] { test::PressKey(VK_SPACE); });
        Require(Count() == runs_, "marking");
        return time;
    }

    double ReadByIndex() {
        return Time([&] {
            // The collection counts from 1, so the last index is the number of runs itself.
            for (long index = 1; index <= runs_; ++index) {
                kit::ComPtr<ITNBElement> element;
                Require(marked_->Item(index, element.GetAddressOf()) == S_OK && element,
                        "reading an element");
            }
        });
    }

    // A host has no other way.
    double RemoveOneByOne() {
        // Takes the first element until none is left, so the time includes one Count before each
        // removal and a last one that finds zero: 50,001 calls for 50,000 elements.
        return Time([&] {
            while (Count() > 0) Require(marked_->Remove(1) == S_OK, "removing an element");
        });
    }

private:
    long Count() const { return test::Get(marked_, &ITNBElements::get_Count); }

    // Destroyed from the bottom up: marked_ goes before the host, and the host before the store
    // and configuration that it was opened with.
    int runs_;
    test::TestStore store_;
    test::TestConfiguration configuration_;
    test::HostedBrowser host_;
    kit::ComPtr<ITNBElements> marked_;
};

const Benchmark kMarkedElements("control: marked elements", [](Report& report) {
    HostedRuns few(kFew);
    few.MarkAll();
    HostedRuns many(kMany);
    Times marking;
    Times removing;
    for (int round = 0; round < kRounds; ++round) {
        marking.push_back(many.MarkAll());
        removing.push_back(many.RemoveOneByOne());
    }
    many.MarkAll();
    report.Compare(
        "reading 50,000 / 5,000 by index", [&] { return many.ReadByIndex(); },
        [&] { return few.ReadByIndex(); }, kGrowthLimit);
    // Each call does the model's work for one instance, and none for the windows.
    report.Ratio("removing 50,000 one by one / marking them at once", removing, marking, 3);
});

}  // namespace
}  // namespace gorq::bench
