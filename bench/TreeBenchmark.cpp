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

double MedianExpansion(RunBrowser& browser, int expectedRows, int rounds = 5) {
    return Median(
        [&] {
            browser.Reset();
            const double time = browser.Expand();
            Require(browser.Shown() == expectedRows, "not expanded");
            return time;
        },
        rounds);
}

double FillPlainTrees(std::vector<std::wstring>& labels) {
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

// The median time of each step.
std::array<double, kSteps.size()> TimeSteps(int runs) {
    constexpr size_t kRounds = 7;
    RunBrowser browser(runs, false);
    std::array<std::array<double, kSteps.size()>, kRounds> rounds = {};
    for (auto& round : rounds) {
        browser.Reset();
        round = {browser.Expand(), browser.Mark(MarkState::Marked), browser.Mark(MarkState::Unmarked),
                 browser.Refresh(), browser.Close()};
    }
    std::array<double, kSteps.size()> medians = {};
    for (size_t step = 0; step < kSteps.size(); ++step) {
        size_t round = 0;
        medians[step] = Median([&] { return rounds[round++][step]; }, kRounds);
    }
    return medians;
}

const Benchmark kExpanding("trees: expanding", [](Report& report) {
    std::vector<std::wstring> labels;
    double ours = 0;
    {
        RunBrowser browser(kMany, false);
        ours = MedianExpansion(browser, kMany);
        labels = browser.Labels();
    }
    report.Ratio("50,000 in both trees against two plain tree views", ours,
                 Median([&] { return FillPlainTrees(labels); }), 1.0);
});

const Benchmark kGrowth("trees: ten times the nodes", [](Report& report) {
    const auto few = TimeSteps(kFew);
    const auto many = TimeSteps(kMany);
    for (size_t step = 0; step < kSteps.size(); ++step) {
        report.Ratio(std::string(kSteps[step]) + ", 50,000 against 5,000", many[step], few[step], 15);
    }
});

const Benchmark kFirstBlock("trees: the first block", [](Report& report) {
    const auto firstBlock = [](int runs) {
        constexpr int kBlockAndContinue = 101;
        RunBrowser browser(runs, true);
        return MedianExpansion(browser, kBlockAndContinue, 21);
    };
    const double few = firstBlock(1'000);
    report.Ratio("100 of 100,000 against 100 of 1,000", firstBlock(100'000), few, 2);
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
