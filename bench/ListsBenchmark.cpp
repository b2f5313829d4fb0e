#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "bench/Benchmark.h"
#include "bench/PlainControls.h"
#include "bench/RunBrowser.h"
#include "browser/lists/AttributeCells.h"
#include "support/Input.h"

namespace gorq::bench {
namespace {

enum Column { kName, kStarted, kSpeed, kSortedColumns };

CQuorbelList& ListOf(RunBrowser& browser) {
    return browser->Lists().Pane().AttributeList();
}

// What the lists show of the runs. It is read from the store: asking a list for each cell takes far longer.
Cells ReadCells(RunBrowser& browser) {
    browser.ExpandAfresh();
    std::vector<Quellbase::ToInstDa*> runs;
    for (const BrowserNode* run : browser.RunNodes()) runs.push_back(run->instance);
    Cells cells{AttributeCells(browser->GetDataBase(), L"name", runs)};
    for (const std::string& path : RunBrowser::Attributes()) {
        cells.push_back(AttributeCells(browser->GetDataBase(), std::wstring(path.begin(), path.end()), runs));
    }
    return cells;
}

// A run's name holds its speed, so both columns give one order. The times begin with 1990.
double Sort(RunBrowser& browser, Column column) {
    CQuorbelList& list = ListOf(browser);
    const double time = Time([&] { list.SortItems(column, false); });
    Require(column == kStarted ? list.CellText(0, column).find(L"1990") != std::wstring::npos
                               : list.CellText(0, kSpeed) == L"1" && list.CellText(1, kSpeed) == L"2",
            "sorting");
    return time;
}

struct ListTimes {
    Times list;
    std::array<Times, kSortedColumns> sort;
    Times unlist;
};

// Every sort starts from newly listed rows, which are in the store's shuffled order.
void TimeRound(RunBrowser& browser, ListTimes& times) {
    browser.ExpandAfresh();
    for (const Column column : {kName, kStarted, kSpeed}) {
        times.list.push_back(browser.Mark(MarkState::Marked));
        times.sort[column].push_back(Sort(browser, column));
        times.unlist.push_back(browser.Mark(MarkState::Unmarked));
    }
}

const Benchmark kLists("lists: listing and sorting", [](Report& report) {
    RunBrowser fewRuns(kFew);
    RunBrowser manyRuns(kMany);
    const Cells cells = ReadCells(manyRuns);
    ListTimes few;
    ListTimes many;
    Times plainFill;
    Times plainSort;
    for (int round = 0; round < kRounds; ++round) {
        TimeRound(fewRuns, few);
        TimeRound(manyRuns, many);
        const PlainListTimes plain = TimePlainList(cells);
        plainFill.push_back(plain.fill);
        plainSort.push_back(plain.sort);
    }
    report.Ratio("marking and listing 50,000 / filling a plain list", many.list, plainFill, 3);
    report.Ratio("sorting 50,000 by text / a plain list's sort", many.sort[kName], plainSort, 1.5);
    report.Ratio("sorting 50,000 by number / a plain list's sort", many.sort[kSpeed], plainSort, 1.5);
    report.Ratio("sorting 50,000 by time / a plain list's sort", many.sort[kStarted], plainSort, 1.5);
    report.Ratio("listing 50,000 / 5,000", many.list, few.list, kGrowthLimit);
    report.Ratio("sorting 50,000 / 5,000", many.sort[kName], few.sort[kName], kGrowthLimit);
    report.Ratio("unlisting 50,000 / 5,000", many.unlist, few.unlist, kGrowthLimit);
});

// Both change few rows on the screen, so neither may cost much more for the rows that are selected.
const Benchmark kSelected("lists: a large selection", [](Report& report) {
    constexpr double kLimit = 3;
    RunBrowser browser(kMany);
    browser.ExpandAfresh();
    browser.Mark(MarkState::Marked);
    browser->SetMultipleSelection(true);
    CQuorbelList& list = ListOf(browser);
    list.Focus();

    const auto select = [&](int count) {
        std::vector<int> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        list.SetSelectedRows(rows);
        list.SetFocusedRow(0);
    };
    const auto removeRow = [&](int selected) {
        select(selected);
        const double time = Time([&] { browser.Model().UnmarkNode(browser.Model().GetMarkedNode(0)); });
        Require(std::ssize(list.SelectedRows()) == selected - 1, "removing a selected row");
        return time;
    };
    report.Compare(
        "removing a row with 25,000 / 2 selected", [&] { return removeRow(kMany / 2); },
        [&] { return removeRow(2); }, kLimit);

    const auto extend = [&](WORD key, int expected) {
        select(1);
        const double time = Time([&] { test::PressKey(key, {VK_SHIFT}); });
        Require(std::ssize(list.SelectedRows()) == expected, "extending the selection");
        return time;
    };
    report.Compare(
        "Shift+End over 50,000 rows / Shift+Down", [&] { return extend(VK_END, list.RowCount()); },
        [&] { return extend(VK_DOWN, 2); }, kLimit);
});

// Every run is a hit, and has no node yet.
double Search(RunBrowser& browser) {
    browser.Reset();
    browser->Lists().ShowSearchResults();
    Quellbase::ToFilterDa filter;
    filter.AddCriterion({L"name", Quellbase::OperatorDa::Like, hv::vek::String(L"run *")});
    const double time = Time([&] { browser->Filters().RunSearch(filter); });
    Require(browser->Lists().Pane().SearchList().RowCount() == browser.Runs(), "searching");
    return time;
}

const Benchmark kSearch("search", [](Report& report) {
    RunBrowser fewRuns(kFew);
    RunBrowser manyRuns(kMany);
    const Cells cells = ReadCells(manyRuns);
    Times few;
    Times many;
    Times plainFill;
    for (int round = 0; round < kRounds; ++round) {
        few.push_back(Search(fewRuns));
        many.push_back(Search(manyRuns));
        plainFill.push_back(TimePlainList(cells).fill);
    }
    report.Ratio("50,000 hits / filling a plain list", many, plainFill, 3);
    report.Ratio("50,000 / 5,000 hits", many, few, kGrowthLimit);
});

}  // namespace
}  // namespace gorq::bench
