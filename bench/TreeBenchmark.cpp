#include <windows.h>

#include <commctrl.h>

#include <array>
#include <stdexcept>

#include "bench/Benchmark.h"
#include "support/MessagePump.h"
#include "support/TestBrowser.h"

namespace gorq::bench {
namespace {

constexpr int kMany = 50'000;
constexpr int kFew = 5'000;
constexpr int kRounds = 7;

void Require(bool condition, const char* what) {
    if (!condition) throw std::logic_error(what);
}

void Paint(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// A browser window on one entity of runs.
class RunBrowser {
public:
    RunBrowser(int runs, bool limited)
        : browser_({.levels = {"Run"}, .browseOptions = {"SHOW_META_INFO"}}, test::BigStoreJson(runs)),
          limited_(limited) {
        browser_->ToggleMetaInfo();
        browser_.Show();
    }

    // Starts afresh, with the entity's item shown but not yet opened in both trees.
    void Reset() {
        SetForegroundWindow(GetParent(browser_->Handle()));
        browser_.Open();
        browser_->SetMaxDataActive(limited_);
        browser_->SetOwner(nullptr);
        for (const Component tree : kTrees) entity_ = browser_.Reach(L"Run", tree);
        test::PumpMessages();
    }

    double Expand() {
        return Painted([&] {
            for (const Component tree : kTrees) browser_->Trees().Tree(tree).Toggle(ToItem(entity_));
        });
    }
    double Mark(MarkState state) {
        const double time = Painted([&] { browser_.Model().SetMarkState(entity_, state); });
        Require((browser_.Model().GetMarkedCount() == Shown()) == (state == MarkState::Marked), "not marked");
        return time;
    }
    double Refresh() {
        return Painted([&] { browser_->RefreshNode(NodeId::None); });
    }
    double Close() {
        return Painted([&] { browser_.Model().ClearModel(); });
    }

    // The rows below the root and the entity.
    int Shown() { return browser_->Trees().Tree(Component::LowerTree).Items().RowCount() - 2; }

    // In the store's order.
    std::vector<std::wstring> Labels() {
        std::vector<std::wstring> labels;
        for (const BrowserNode* node : browser_.Model().FindNode(entity_)->children)
            labels.push_back(node->name);
        return labels;
    }

private:
    double Painted(const std::function<void()>& work) {
        return Time([&] {
            work();
            Paint(browser_->Handle());
        });
    }

    test::TestBrowser browser_;
    bool limited_;
    NodeId entity_ = NodeId::None;
};

double ExpandAfresh(RunBrowser& browser, int expectedRows) {
    browser.Reset();
    const double time = browser.Expand();
    Require(browser.Shown() == expectedRows, "not expanded");
    return time;
}

double MedianOf(const std::vector<double>& times) {
    size_t next = 0;
    return Median([&] { return times[next++]; }, static_cast<int>(times.size()));
}

// The two sides take turns, so that a change in the machine's load hits both.
void Compare(Report& report, std::string_view what, const std::function<double()>& measured,
             const std::function<double()>& baseline, double limit, int rounds) {
    std::vector<double> measuredTimes;
    std::vector<double> baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        measuredTimes.push_back(measured());
        baselineTimes.push_back(baseline());
    }
    report.Ratio(what, MedianOf(measuredTimes), MedianOf(baselineTimes), limit);
}

double FillPlainTrees(std::vector<std::wstring> labels) {
    const test::TestWindow frame(400, 500);
    const auto create = [&](int top) {
        return CreateWindowW(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, 0, top,
                             400, 250, frame.Handle(), nullptr, nullptr, nullptr);
    };
    const std::array views = {create(0), create(250)};
    test::PumpMessages();
    return Time([&] {
        for (HWND view : views) {
            TVINSERTSTRUCTW insert = {};
            insert.hInsertAfter = TVI_LAST;
            insert.hParent = TreeView_InsertItem(view, &insert);
            insert.item.mask = TVIF_TEXT;
            for (std::wstring& label : labels) {
                insert.item.pszText = label.data();
                SendMessageW(view, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
            }
            SendMessageW(view, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(insert.hParent));
        }
        Paint(frame.Handle());
    });
}

// The bytes of all blocks in use on the heaps of the process.
double HeapBytes() {
    std::array<HANDLE, 64> heaps = {};
    GetProcessHeaps(heaps.size(), heaps.data());
    double bytes = 0;
    for (HANDLE heap : heaps) {
        for (PROCESS_HEAP_ENTRY entry = {}; heap && HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
        }
    }
    return bytes;
}

constexpr std::array kSteps = {"expanding", "marking all", "unmarking all", "refreshing", "closing"};
using StepTimes = std::array<std::vector<double>, kSteps.size()>;

void TimeSteps(RunBrowser& browser, int runs, StepTimes& times) {
    const std::array round = {ExpandAfresh(browser, runs), browser.Mark(MarkState::Marked),
                              browser.Mark(MarkState::Unmarked), browser.Refresh(), browser.Close()};
    for (size_t step = 0; step < kSteps.size(); ++step) times[step].push_back(round[step]);
}

const Benchmark kExpanding("trees: expanding", [](Report& report) {
    RunBrowser browser(kMany, false);
    Compare(
        report, "50,000 in both trees against two plain tree views",
        [&] { return ExpandAfresh(browser, kMany); }, [&] { return FillPlainTrees(browser.Labels()); }, 1.0,
        kRounds);
});

const Benchmark kGrowth("trees: ten times the nodes", [](Report& report) {
    RunBrowser few(kFew, false);
    RunBrowser many(kMany, false);
    StepTimes fewTimes;
    StepTimes manyTimes;
    for (int round = 0; round < kRounds; ++round) {
        TimeSteps(few, kFew, fewTimes);
        TimeSteps(many, kMany, manyTimes);
    }
    for (size_t step = 0; step < kSteps.size(); ++step) {
        report.Ratio(std::string(kSteps[step]) + ", 50,000 against 5,000", MedianOf(manyTimes[step]),
                     MedianOf(fewTimes[step]), 15);
    }
});

const Benchmark kFirstBlock("trees: the first block", [](Report& report) {
    constexpr int kBlockAndContinue = 101;
    RunBrowser few(1'000, true);
    RunBrowser many(100'000, true);
    Compare(
        report, "100 of 100,000 against 100 of 1,000", [&] { return ExpandAfresh(many, kBlockAndContinue); },
        [&] { return ExpandAfresh(few, kBlockAndContinue); }, 2, 3 * kRounds);
});

const Benchmark kMemory("trees: memory", [](Report& report) {
    RunBrowser browser(kMany, false);
    browser.Reset();
    const double before = HeapBytes();
    browser.Expand();
    report.Amount("for each node shown in both trees", (HeapBytes() - before) / kMany / 1024, "KB", 1.5);
});

}  // namespace
}  // namespace gorq::bench
