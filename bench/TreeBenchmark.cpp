/*
 * Registers benchmarks that compare tree work with plain controls, with a tenth of the nodes, or
 * with a smaller store behind the same first block, and one that measures heap use. Each one
 * builds its own browsers inside its lambda, so their setup stays outside the timed steps.
 * RunBrowser and Twins open the store again for each measurement, which lets the same window be
 * measured repeatedly.
 */
#include <windows.h>

#include <array>

#include "bench/Benchmark.h"
#include "bench/PlainControls.h"
#include "bench/RunBrowser.h"
#include "kit/ui/UpdateScope.h"

namespace gorq::bench {
namespace {

// The first expansion is not reported. It loads the runs, so that the plain tree views can be
// filled with the same labels.
const Benchmark kExpanding("trees: expanding", [](Report& report) {
    RunBrowser browser(kMany);
    browser.ExpandAfresh();
    std::vector<std::wstring> labels;
    for (const BrowserNode* run : browser.RunNodes()) labels.push_back(run->name);
    report.Compare(
        "50,000 in both trees / two plain tree views", [&] { return browser.ExpandAfresh(); },
        [&] { return TimePlainTrees(labels); }, 1);
});

constexpr std::array kSteps = {"expanding", "marking all", "unmarking all", "refreshing", "closing"};
using StepTimes = std::array<Times, kSteps.size()>;

// The steps depend on each other: marking needs the loaded entity, refreshing the expanded trees,
// and closing comes last. Braces guarantee evaluation from left to right, so the order written
// here is the order run, and it must match kSteps.
void TimeSteps(RunBrowser& browser, StepTimes& times) {
    const std::array round = {browser.ExpandAfresh(), browser.Mark(MarkState::Marked),
                              browser.Mark(MarkState::Unmarked), browser.Refresh(), browser.Close()};
    for (size_t step = 0; step < kSteps.size(); ++step) times[step].push_back(round[step]);
}

// The two sizes take turns within a round, so a slow spell of the machine tends to touch both.
const Benchmark kGrowth("trees: ten times the nodes", [](Report& report) {
    RunBrowser few(kFew);
    RunBrowser many(kMany);
    StepTimes fewTimes;
    StepTimes manyTimes;
    for (int round = 0; round < kRounds; ++round) {
        TimeSteps(few, fewTimes);
        TimeSteps(many, manyTimes);
    }
    for (size_t step = 0; step < kSteps.size(); ++step) {
        report.Ratio(std::string(kSteps[step]) + " 50,000 / 5,000", manyTimes[step], fewTimes[step],
                     kGrowthLimit);
    }
});

// Both sides show 100 runs and a "Continue..." item, so the ratio tells how much the size of the
// store behind them matters.
const Benchmark kFirstBlock("trees: the first block", [](Report& report) {
    RunBrowser few(1'000);
    RunBrowser many(100'000);
    report.Compare(
        "100 of 100,000 / 100 of 1,000", [&] { return many.ExpandAfresh(RunBrowser::Limit::On); },
        [&] { return few.ExpandAfresh(RunBrowser::Limit::On); }, 2);
});

// The bytes of all blocks in use on the heaps of the process.
double HeapBytes() {
    std::array<HANDLE, 64> heaps = {};
    GetProcessHeaps(heaps.size(), heaps.data());
    double bytes = 0;
    for (HANDLE heap : heaps) {
        // An entry of zeros makes HeapWalk start at the first block, so each heap needs a new one.
        // The walk ends when the call returns false, and unused slots of the array are skipped as
        // null.
        for (PROCESS_HEAP_ENTRY entry = {}; heap && HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
        }
    }
    return bytes;
}

// The baseline is taken with the window already open and the entity collapsed. Growth of
// 25,600,000 bytes over 50,000 runs would give 0.5 KB.
const Benchmark kMemory("trees: memory", [](Report& report) {
    RunBrowser browser(kMany);
    const double before = HeapBytes();
    browser.ExpandAfresh();
    // Half of what two plain tree views take for an item each.
    report.Amount("for each node shown in both trees", (HeapBytes() - before) / kMany / 1024, "KB", 0.5);
});

// Every run shows the one project that they all belong to.
class Twins {
public:
    // The limit is one above the number of runs, so it does not cut the list short.
    explicit Twins(int runs)
        : runs_(runs),
          browser_({.levels = {"Run", "project"},
                    .selectType = "Project",
                    .maxData = runs + 1,
                    .attributesToList = {"name"}},
                   test::BigStoreJson(runs)) {
        browser_->SetOwner(nullptr);
        browser_.Show();
    }

    // Tries to mark the twins, which have no mark box, and drops them as switching a filter does.
    double MarkAndDrop() {
        browser_.Open();
        BrowserModel& model = browser_.Model();
        const NodeId root = model.GetRoot()->id;
        model.LoadChildren(root);
        std::vector<NodeId> twins;
        {
            // Covers the loading of all branches and ends before the timing starts, so whatever
            // its end sets off is not measured.
            const kit::UpdateScope update(browser_->Trees());
            for (const BrowserNode* run : model.GetRoot()->children) {
                model.LoadChildren(run->id);
                // Throws if a run has no project, rather than measuring fewer twins.
                twins.push_back(run->children.at(0)->id);
            }
        }
        const double time = Time([&] {
            model.SetMarkState(twins, MarkState::Marked);
            model.RefreshNode(root, KeepNodes::No);
        });
        // Just the root may be left in the model.
        Require(std::ssize(twins) == runs_ && model.CountNodes() == 1, "dropping the twins");
        return time;
    }

private:
    int runs_;
    test::TestBrowser browser_;
};

const Benchmark kTwins("trees: twins", [](Report& report) {
    Twins few(kFew);
    Twins many(kMany);
    report.Compare(
        "marking and dropping 50,000 / 5,000 nodes of one instance", [&] { return many.MarkAndDrop(); },
        [&] { return few.MarkAndDrop(); }, kGrowthLimit);
});

}  // namespace
}  // namespace gorq::bench
