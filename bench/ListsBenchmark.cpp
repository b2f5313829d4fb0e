// The instance lists against a plain platform list view with the same cells.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Benchmark.h"
#include "kit/ui/List.h"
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

using Cells = std::vector<std::array<std::wstring, kColumns>>;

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

    double UnmarkOneByOne() {
        const std::vector<NodeId> rows = browser_.ListNodes(Component::AttributeList);
        return TimePainted([&] {
            for (const NodeId row : rows) browser_.Model().UnmarkNode(row);
        });
    }

    double Sort(int column) {
        return TimePainted([&] { List().SortItems(column, false); });
    }

    Cells ReadCells() {
        Cells cells(List().RowCount());
        for (int row = 0; row < std::ssize(cells); ++row) {
            for (int column = 0; column < kColumns; ++column)
                cells[row][column] = List().CellText(row, column);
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
    if (std::ssize(cells) != rows) throw std::runtime_error("the runs are not listed");

    for (const Column column : {kName, kStarted, kSpeed}) {
        times.sort[column] = MedianWhileListed(group, [&] { return group.Sort(column); });
    }
    times.sortSelected = MedianWhileListed(group, [&] {
        for (int row = 0; row < rows / 2; ++row) group.List().Select(row);
        return group.Sort(kName);
    });
    times.unlist = MedianWhileListed(group, [&] { return group.Mark(MarkState::Unmarked); });
    times.unlistOneByOne = MedianWhileListed(group, [&] { return group.UnmarkOneByOne(); });
    return times;
}

// The rows carry their texts as their data, which is the quickest way to sort a plain list view.
class PlainList {
public:
    PlainList() {
        list_.Create(frame_.Handle(), {}, 1);
        frame_.Fill(list_.Handle());
        for (int column = 0; column < kColumns; ++column) list_.AddColumn({L"Column", 100});
    }

    double Fill(const Cells& cells) {
        list_.DeleteAllRows();
        return TimePainted([&] {
            const kit::RedrawLock lock(list_.Handle());
            for (int row = 0; row < std::ssize(cells); ++row) {
                auto* label = const_cast<wchar_t*>(cells[row][kName].c_str());
                LVITEMW item = {.mask = LVIF_TEXT | LVIF_PARAM,
                                .iItem = row,
                                .pszText = label,
                                .lParam = reinterpret_cast<LPARAM>(label)};
                list_.Send(LVM_INSERTITEMW, 0, &item);
                for (int column = 1; column < kColumns; ++column)
                    list_.SetCellText(row, column, cells[row][column]);
            }
        });
    }

    double Sort() {
        return TimePainted([&] { list_.Send(LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&Compare)); });
    }

private:
    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM /*context*/) {
        return _wcsicmp(reinterpret_cast<const wchar_t*>(first), reinterpret_cast<const wchar_t*>(second));
    }

    test::TestWindow frame_;
    kit::List list_;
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
    report.Ratio("sort, half selected, 50,000 / 5,000", many.sortSelected, few.sortSelected, 15);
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
