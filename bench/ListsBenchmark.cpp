// The instance lists against a plain platform list view with the same cells.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Benchmark.h"
#include "browser/lists/AttributeCells.h"
#include "kit/ui/RedrawLock.h"
#include "support/MessagePump.h"
#include "support/TestBrowser.h"

namespace gorq::bench {
namespace {

constexpr int kManyRows = 50'000;
constexpr int kFewRows = kManyRows / 10;
constexpr int kColumns = 4;
constexpr int kRounds = 5;
enum Column { kName, kStarted, kSpeed };

// Column by column.
using Cells = std::vector<std::vector<std::wstring>>;

// The time of the work and of the painting that it causes.
double TimePainted(const std::function<void()>& work) {
    return Time([&] {
        work();
        test::PumpMessages();
    });
}

// A browser that shows one group of runs in its trees. Marking the group lists them.
class RunGroup {
public:
    explicit RunGroup(int runs)
        : browser_({.levels = {"Run"},
                    .browseOptions = {"SHOW_META_INFO"},
                    .attributesToList = {"started", "speed", "project.name"}},
                   test::BigStoreJson(runs)) {
        browser_->SetOwner(nullptr);
        browser_->SetMaxDataActive(false);
        if (!browser_->IsMetaInfoShown()) browser_->ToggleMetaInfo();
        browser_.Show();
        group_ = browser_.Expand(L"Run");
        test::PumpMessages();
    }

    CQuorbelList& List() { return browser_->Lists().Pane().AttributeList(); }

    double Mark(MarkState state) {
        return TimePainted([&] { browser_.Model().SetMarkState(group_, state); });
    }

    // Behind the model's back, so the group must be unmarked next.
    double RemoveOneByOne() {
        const std::vector<NodeId> rows = browser_.ListNodes(Component::AttributeList);
        return TimePainted([&] {
            for (const NodeId& row : rows) browser_->Lists().RemoveItems(Component::AttributeList, {&row, 1});
        });
    }

    double Sort(int column) {
        return TimePainted([&] { List().SortItems(column, false); });
    }

    // The list's cells, read from the store: asking the list for each one would take longer than all else.
    Cells ReadCells() {
        std::vector<Quellbase::ToInstDa*> runs;
        for (const NodeId row : browser_.ListNodes(Component::AttributeList)) {
            runs.push_back(browser_.Model().FindNode(row)->instance);
        }
        Cells cells;
        for (const wchar_t* path : {L"name", L"started", L"speed", L"project.name"}) {
            cells.push_back(AttributeCells(browser_->GetDataBase(), path, runs));
        }
        return cells;
    }

private:
    test::TestBrowser browser_;
    NodeId group_ = NodeId::None;
};

struct Times {
    double list = 0;
    std::array<double, 3> sort = {};
    double sortSelected = 0;
    double unlist = 0;
    double unlistOneByOne = 0;
};

// Every round starts from newly listed rows, which are in the store's shuffled order.
double MedianWhileListed(RunGroup& group, const std::function<double()>& work) {
    return Median(
        [&] {
            group.Mark(MarkState::Unmarked);
            group.Mark(MarkState::Marked);
            return work();
        },
        kRounds);
}

Times MeasureBrowser(int rows, Cells& cells) {
    RunGroup group(rows);
    Times times;
    times.list = Median(
        [&] {
            group.Mark(MarkState::Unmarked);
            return group.Mark(MarkState::Marked);
        },
        kRounds);
    cells = group.ReadCells();
    if (std::ssize(cells[kName]) != rows) throw std::runtime_error("the runs are not listed");

    for (const Column column : {kName, kStarted, kSpeed}) {
        times.sort[column] = MedianWhileListed(group, [&] { return group.Sort(column); });
    }
    times.sortSelected = MedianWhileListed(group, [&] {
        group.List().Select(kit::List::kAllRows);
        return group.Sort(kName);
    });
    times.unlist = MedianWhileListed(group, [&] { return group.Mark(MarkState::Unmarked); });
    times.unlistOneByOne = MedianWhileListed(group, [&] { return group.RemoveOneByOne(); });
    return times;
}

// Neither it nor its parent is subclassed, which would slow every message. The rows carry their labels as
// their data, which is the quickest way to sort them.
class PlainList {
public:
    PlainList()
        : frame_(CreateWindowExW(0, WC_STATICW, L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                 nullptr, nullptr, nullptr)),
          list_(CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, kWidth,
                                kHeight, frame_, nullptr, nullptr, nullptr)) {
        const LVCOLUMNW column = {.mask = LVCF_WIDTH, .cx = kWidth / kColumns};
        for (int index = 0; index < kColumns; ++index) Send(LVM_INSERTCOLUMNW, index, &column);
    }
    ~PlainList() { DestroyWindow(frame_); }
    PlainList(const PlainList&) = delete;
    PlainList& operator=(const PlainList&) = delete;

    double Fill(Cells& cells) const {
        Send(LVM_DELETEALLITEMS, 0, nullptr);
        return TimePainted([&] {
            const kit::RedrawLock lock(list_);
            for (int row = 0; row < std::ssize(cells[kName]); ++row) {
                wchar_t* label = cells[kName][row].data();
                LVITEMW item = {.mask = LVIF_TEXT | LVIF_PARAM,
                                .iItem = row,
                                .pszText = label,
                                .lParam = reinterpret_cast<LPARAM>(label)};
                Send(LVM_INSERTITEMW, 0, &item);
                for (item.iSubItem = 1; item.iSubItem < kColumns; ++item.iSubItem) {
                    item.pszText = cells[item.iSubItem][row].data();
                    Send(LVM_SETITEMTEXTW, row, &item);
                }
            }
        });
    }

    double Sort() const {
        return TimePainted(
            [&] { SendMessageW(list_, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&Compare)); });
    }

private:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 500;

    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM /*context*/) {
        return _wcsicmp(reinterpret_cast<const wchar_t*>(first), reinterpret_cast<const wchar_t*>(second));
    }

    void Send(UINT message, int index, const void* data) const {
        SendMessageW(list_, message, index, reinterpret_cast<LPARAM>(data));
    }

    HWND frame_;
    HWND list_;
};

const Benchmark kLists("lists", [](Report& report) {
    Cells cells;
    const Times few = MeasureBrowser(kFewRows, cells);
    const Times many = MeasureBrowser(kManyRows, cells);
    PlainList plain;
    const double plainFill = Median([&] { return plain.Fill(cells); }, kRounds);
    const double plainSort = Median(
        [&] {
            plain.Fill(cells);
            return plain.Sort();
        },
        kRounds);

    report.Ratio("mark and list 50,000 / fill a plain list", many.list, plainFill, 3);
    report.Ratio("sort 50,000 by text / plain list's sort", many.sort[kName], plainSort, 1.5);
    report.Ratio("sort 50,000 by number / plain list's sort", many.sort[kSpeed], plainSort, 1.5);
    report.Ratio("sort 50,000 by time / plain list's sort", many.sort[kStarted], plainSort, 1.5);
    report.Ratio("list 50,000 / 5,000", many.list, few.list, 15);
    report.Ratio("sort 50,000 / 5,000", many.sort[kName], few.sort[kName], 15);
    report.Ratio("sort, all selected, 50,000 / 5,000", many.sortSelected, few.sortSelected, 15);
    report.Ratio("unlist 50,000 / 5,000", many.unlist, few.unlist, 15);
    report.Ratio("unlist one by one, 50,000 / 5,000", many.unlistOneByOne, few.unlistOneByOne, 15);
});

// Every run is a hit and has no node yet. Each search also drops the hits of the one before.
double MeasureSearch(int hits) {
    test::TestBrowser browser({.attributesToList = {"started", "speed", "project.name"}},
                              test::BigStoreJson(hits));
    browser->SetOwner(nullptr);
    browser.Show();
    browser->Lists().ShowSearchResults();
    Quellbase::ToFilterDa filter;
    filter.AddCriterion({L"name", Quellbase::OperatorDa::Like, hv::vek::String(L"run *")});
    const double time = Median([&] { return TimePainted([&] { browser->Filters().RunSearch(filter); }); });
    if (std::ssize(browser.ListNodes(Component::SearchList)) != hits)
        throw std::runtime_error("the runs were not found");
    return time;
}

const Benchmark kSearch("search", [](Report& report) {
    const double few = MeasureSearch(kFewRows);
    const double many = MeasureSearch(kManyRows);
    RunGroup sameRuns(kManyRows);
    sameRuns.Mark(MarkState::Marked);
    Cells cells = sameRuns.ReadCells();
    PlainList plain;
    report.Ratio("search with 50,000 hits / fill a plain list", many,
                 Median([&] { return plain.Fill(cells); }), 3);
    report.Ratio("search with 50,000 / 5,000 hits", many, few, 15);
});

}  // namespace
}  // namespace gorq::bench
