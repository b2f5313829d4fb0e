/*
 * Measures the lists at 5,000 and 50,000 runs: listing, sorting and unlisting marked runs,
 * changing rows under a large or a scattered selection, and showing search hits. The baselines are
 * the same work on fewer rows, with a smaller selection, or on plain controls filled from the
 * runs' texts. Browsers and cells are built once for a benchmark; its rounds then take the
 * competing times in turn, and the medians are compared at the end. The helpers that time a sort,
 * a selection change or a search check the outcome afterwards, and throw when the work was not
 * done.
 */
#include <windows.h>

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

// The values serve as the list's columns, as indexes into Cells and as indexes into
// ListTimes::sort. They therefore have to match the order in which ReadCells lays out its columns:
// the name first, then RunBrowser::Attributes() one after the other.
enum Column { kName, kStarted, kSpeed, kLoad, kSortedColumns };

// Against the least work that shows the same rows, which reads nothing from a store.
constexpr double kLeastWorkLimit = 10;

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

// What a sort by text and a sort by number, real or time would compare, computed beforehand. A run's load
// grows with its speed, so the numbers stand for the reals as well.
struct ReadyKeys {
    explicit ReadyKeys(const Cells& cells) {
        // Taken by value, because the lowering below happens in place and the cells are still to
        // be shown as they are.
        for (std::wstring text : cells[kName]) {
            CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
            texts.push_back(std::move(text));
        }
        // stod throws on a text that does not begin with a number, so a run without a speed would
        // end the benchmark here.
        for (const std::wstring& text : cells[kSpeed]) numbers.push_back(std::stod(text));
    }

    std::vector<std::wstring> texts;
    std::vector<double> numbers;
};

// A run's name holds its speed, and its load grows with it, so these columns give one order. The times begin
// with 1990.
double Sort(RunBrowser& browser, Column column) {
    CQuorbelList& list = ListOf(browser);
    const double time = Time([&] { list.SortItems(column, false); });
    // Checks that the smallest came first. The rows arrive in another order, so speeds 1 and 2 in
    // the first two rows speak for a sort that took place. Reading these few cells lies outside
    // the timing.
    Require(column == kStarted ? list.CellText(0, column).find(L"1990") != std::wstring::npos
                               : list.CellText(0, kSpeed) == L"1" && list.CellText(1, kSpeed) == L"2",
            "sorting");
    return time;
}

// One round adds four listings and four unlistings, but a single time to each entry of sort. After
// five rounds the medians come from 20 and from 5 figures.
struct ListTimes {
    Times list;
    std::array<Times, kSortedColumns> sort;
    Times unlist;
};

// Every sort starts from newly listed rows, which are in the store's shuffled order.
void TimeRound(RunBrowser& browser, ListTimes& times) {
    browser.ExpandAfresh();
    for (const Column column : {kName, kStarted, kSpeed, kLoad}) {
        times.list.push_back(browser.Mark(MarkState::Marked));
        times.sort[column].push_back(Sort(browser, column));
        times.unlist.push_back(browser.Mark(MarkState::Unmarked));
    }
}

const Benchmark kLists("lists: listing and sorting", [](Report& report) {
    RunBrowser fewRuns(kFew);
    RunBrowser manyRuns(kMany);
    const Cells cells = ReadCells(manyRuns);
    const ReadyKeys keys(cells);
    // Refers to the cells instead of copying them, so they are declared first and outlive it.
    OwnerDataList leastWork(cells);
    ListTimes few;
    ListTimes many;
    Times plainFill;
    Times plainSort;
    Times leastFill;
    Times leastTextSort;
    Times leastNumberSort;
    for (int round = 0; round < kRounds; ++round) {
        TimeRound(fewRuns, few);
        TimeRound(manyRuns, many);
        const PlainListTimes plain = TimePlainList(cells);
        plainFill.push_back(plain.fill);
        plainSort.push_back(plain.sort);
        leastFill.push_back(leastWork.Fill());
        // Shuffles its own order before the timed part, so the second sort gains nothing from the
        // first.
        leastTextSort.push_back(leastWork.Sort(keys.texts));
        leastNumberSort.push_back(leastWork.Sort(keys.numbers));
    }
    report.Ratio("marking and listing 50,000 / filling a plain list", many.list, plainFill, 3);
    report.Ratio("marking and listing 50,000 / showing an owner-data list", many.list, leastFill,
                 kLeastWorkLimit);
    report.Ratio("sorting 50,000 by text / a plain list's sort", many.sort[kName], plainSort, 1.5);
    report.Ratio("sorting 50,000 by text / sorting ready keys", many.sort[kName], leastTextSort,
                 kLeastWorkLimit);
    // The plain list is sorted by its labels only, so one plainSort serves as the baseline for the
    // text, number, real and time columns.
    report.Ratio("sorting 50,000 by number / a plain list's sort", many.sort[kSpeed], plainSort, 1.5);
    report.Ratio("sorting 50,000 by number / sorting ready keys", many.sort[kSpeed], leastNumberSort,
                 kLeastWorkLimit);
    report.Ratio("sorting 50,000 by real / a plain list's sort", many.sort[kLoad], plainSort, 1.5);
    report.Ratio("sorting 50,000 by real / sorting ready keys", many.sort[kLoad], leastNumberSort,
                 kLeastWorkLimit);
    report.Ratio("sorting 50,000 by time / a plain list's sort", many.sort[kStarted], plainSort, 1.5);
    report.Ratio("sorting 50,000 by time / sorting ready keys", many.sort[kStarted], leastNumberSort,
                 kLeastWorkLimit);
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

    // Selects the rows 0 to count - 1 and puts the focus on row 0. It runs ahead of the timing,
    // and restores the same start however the last round left the selection.
    const auto select = [&](int count) {
        std::vector<int> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        list.SetSelectedRows(rows);
        list.SetFocusedRow(0);
    };
    const auto removeRow = [&](int selected) {
        select(selected);
        const double time = Time([&] { browser.Model().UnmarkNode(browser.Model().GetMarkedNode(0)); });
        // The node was at a selected row, so one selected row fewer must remain: 24,999 of 25,000,
        // or 1 of 2. The other selected rows have to stay selected as the list closes the gap.
        Require(std::ssize(list.SelectedRows()) == selected - 1, "removing a selected row");
        return time;
    };
    report.Compare(
        "removing a row with 25,000 / 2 selected", [&] { return removeRow(kMany / 2); },
        [&] { return removeRow(2); }, kLimit);

    const auto extend = [&](WORD key, int expected) {
        // From one selected and focused row, Shift+Down must reach 2 rows and Shift+End all of
        // them.
        select(1);
        const double time = Time([&] { test::PressKey(key, {VK_SHIFT}); });
        Require(std::ssize(list.SelectedRows()) == expected, "extending the selection");
        return time;
    };
    // The row count is asked for in each round instead of taken from kMany, as the removals above
    // have shortened the list: five rounds of two leave 49,990 of the 50,000 rows.
    report.Compare(
        "Shift+End over 50,000 rows / Shift+Down", [&] { return extend(VK_END, list.RowCount()); },
        [&] { return extend(VK_DOWN, 2); }, kLimit);
});

// A sort leaves the selection scattered over the list, which the control then holds as many ranges.
enum class Spread { OneRow, EveryOtherRow };

// Holds a browser whose runs are all listed, and repeats two operations on it. Both choose their
// selection afresh, and the removal marks its run again, so that the rounds work on the same
// number of rows.
class SelectedRuns {
public:
    explicit SelectedRuns(int runs) : browser_(runs) {
        browser_.ExpandAfresh();
        browser_.Mark(MarkState::Marked);
        browser_->SetMultipleSelection(true);
        ListOf(browser_).Focus();
    }

    // From the order of another column, which the sort changes throughout.
    double SortByNumber(Spread spread) {
        CQuorbelList& list = ListOf(browser_);
        list.SortItems(kStarted, false);
        const int selected = Select(spread);
        const double time = Sort(browser_, kSpeed);
        Require(std::ssize(list.SelectedRows()) == selected, "keeping the selection");
        return time;
    }

    // The first row, which is selected, goes; those below it move up.
    double RemoveFirstRow(Spread spread) {
        CQuorbelList& list = ListOf(browser_);
        const int selected = Select(spread);
        const auto node = static_cast<NodeId>(list.Rows().At(0)->key);
        const double time = Time([&] { browser_.Model().UnmarkNode(node); });
        Require(std::ssize(list.SelectedRows()) == selected - 1, "removing a selected row");
        browser_.Model().SetMarkState(node, MarkState::Marked);
        return time;
    }

    std::vector<std::wstring> Labels() {
        std::vector<std::wstring> labels;
        for (const BrowserNode* run : browser_.RunNodes()) labels.push_back(run->name);
        return labels;
    }

private:
    // EveryOtherRow takes rows 0, 2, 4 and so on, which is 25,000 of 50,000 and leaves no two
    // selected rows adjacent. For OneRow the loop condition fails at once and only row 0 stays.
    // The list must not be empty, as row 0 is selected in either case.
    int Select(Spread spread) {
        CQuorbelList& list = ListOf(browser_);
        std::vector<int> rows = {0};
        for (int row = 2; spread == Spread::EveryOtherRow && row < list.RowCount(); row += 2)
            rows.push_back(row);
        list.SetSelectedRows(rows);
        list.SetFocusedRow(0);
        return static_cast<int>(rows.size());
    }

    RunBrowser browser_;
};

const Benchmark kScattered("lists: a scattered selection", [](Report& report) {
    constexpr double kGrowth = 12;
    constexpr double kSpreadLimit = 3;
    SelectedRuns few(kFew);
    SelectedRuns many(kMany);
    const std::vector<std::wstring> labels = many.Labels();
    // One operation with its texts and times. The pointer to member lets the rounds and the
    // reports below treat sorting and removing alike.
    struct Work {
        const char* what;  // At 50,000.
        const char* growth;
        double (SelectedRuns::*run)(Spread);
        Times few;
        Times many;
        Times oneRow;
    };
    std::array<Work, 2> works = {
        Work{"sorting 50,000", "sorting 50,000 / 5,000", &SelectedRuns::SortByNumber},
        Work{"removing 1 of 50,000", "removing 1 of 50,000 / of 5,000", &SelectedRuns::RemoveFirstRow}};
    Times plainTree;
    for (int round = 0; round < kRounds; ++round) {
        for (Work& work : works) {
            work.few.push_back((few.*work.run)(Spread::EveryOtherRow));
            work.many.push_back((many.*work.run)(Spread::EveryOtherRow));
            work.oneRow.push_back((many.*work.run)(Spread::OneRow));
        }
        plainTree.push_back(TimePlainTrees(labels, 1));
    }
    for (const Work& work : works) {
        const std::string what = work.what;
        report.Ratio(what + ", every other selected / one selected", work.many, work.oneRow, kSpreadLimit);
        report.Ratio(what + ", every other selected / a plain tree view", work.many, plainTree, 1);
        report.Ratio(std::string(work.growth) + ", every other selected", work.many, work.few, kGrowth);
    }
});

// Every run is a hit, and has no node yet.
double Search(RunBrowser& browser) {
    browser.Reset();
    browser->Lists().ShowSearchResults();
    Quellbase::ToFilterDa filter;
    filter.AddCriterion({L"name", Quellbase::OperatorDa::Like, hv::vek::String(L"run *")});
    const double time = Time([&] { browser->Filters().RunSearch(filter); });
    // The pattern has to match every run's name, so anything but a full list means that the search
    // fell short.
    Require(browser->Lists().Pane().SearchList().RowCount() == browser.Runs(), "searching");
    return time;
}

const Benchmark kSearch("search", [](Report& report) {
    RunBrowser fewRuns(kFew);
    RunBrowser manyRuns(kMany);
    const Cells cells = ReadCells(manyRuns);
    OwnerDataList leastWork(cells);
    Times few;
    Times many;
    Times plainFill;
    Times leastFill;
    for (int round = 0; round < kRounds; ++round) {
        few.push_back(Search(fewRuns));
        many.push_back(Search(manyRuns));
        plainFill.push_back(TimePlainList(cells).fill);
        leastFill.push_back(leastWork.Fill());
    }
    report.Ratio("50,000 hits / filling a plain list", many, plainFill, 3);
    report.Ratio("50,000 hits / showing an owner-data list", many, leastFill, kLeastWorkLimit);
    report.Ratio("50,000 / 5,000 hits", many, few, kGrowthLimit);
});

}  // namespace
}  // namespace gorq::bench
