/*
 * Builds a store whose runs carry one more computed attribute, opens it in a test window and times
 * single steps on the trees. Reset gives a known start; Mark, Refresh and Close then work on what
 * the step before them left, through the shared entity_. Each timed lambda holds just the step,
 * and its outcome is checked after the clock has stopped.
 */
#include "bench/RunBrowser.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/Benchmark.h"

namespace gorq::bench {
namespace {

// The lab store with a real "load" for each run, which grows with its speed and shows many digits.
std::string StoreOfRuns(int runs) {
    constexpr double kLoadPerSpeed = 0.37;
    nlohmann::json store = nlohmann::json::parse(test::BigStoreJson(runs));
    for (nlohmann::json& entity : store["entities"]) {
        // The nested braces become one JSON object with the keys "name" and "type", appended to
        // the array of attributes.
        if (entity["name"] == "Run") entity["attributes"].push_back({{"name", "load"}, {"type", "r64"}});
    }
    for (nlohmann::json& run : store["instances"]["Run"])
        run["load"] = run["speed"].get<int>() * kLoadPerSpeed;
    return store.dump();
}

}  // namespace

RunBrowser::RunBrowser(int runs)
    : TestBrowser({.levels = {"Run"},
                   .browseOptions = {"SHOW_META_INFO"},
                   .maxData = kBlock,
                   .attributesToList = Attributes()},
                  StoreOfRuns(runs)),
      runs_(runs) {
    Browser().SetOwner(nullptr);
    Show();
    Reset();
}

void RunBrowser::Reset(Limit limit) {
    // A window that another one covers has less to paint.
    SetForegroundWindow(GetParent(Browser().Handle()));
    Open();
    Browser().ShowMetaInfo(true);
    Browser().SetMaxDataActive(limit == Limit::On);
    // The id found last serves for both trees, so they have to give the entity the same one.
    for (const Component tree : kTrees) entity_ = Reach(L"Run", tree);
}

double RunBrowser::ExpandAfresh(Limit limit) {
    Reset(limit);
    const double time = Time([&] {
        // Toggling expands here because Reset has left the item collapsed.
        for (const Component tree : kTrees) Browser().Trees().Tree(tree).Toggle(ToItem(entity_));
    });
    // A block ends with its "Continue...".
    Require(TreesShow(limit == Limit::On ? kBlock + 1 : runs_), "expanding");
    return time;
}

double RunBrowser::Mark(MarkState state) {
    const double time = Time([&] { Model().SetMarkState(entity_, state); });
    const int expected = state == MarkState::Marked ? runs_ : 0;
    Require(Model().GetMarkedCount() == expected, "marking");
    Require(Browser().Lists().Pane().AttributeList().RowCount() == expected, "listing");
    return time;
}

// Needs an ExpandAfresh without the limit before it, as the check expects all runs to be shown.
double RunBrowser::Refresh() {
    Result result = Result::Ok;
    const double time = Time([&] { result = Browser().RefreshNode(NodeId::None); });
    Require(result == Result::Ok && TreesShow(runs_), "refreshing");
    return time;
}

double RunBrowser::Close() {
    const double time = Time([&] { Model().ClearModel(); });
    Require(Model().CountNodes() == 0, "closing");
    return time;
}

// With 5,000 runs, each tree must have 5,002 rows.
bool RunBrowser::TreesShow(int runs) {
    constexpr int kRootAndEntity = 2;
    return std::ranges::all_of(kTrees, [&](Component tree) {
        return Browser().Trees().Tree(tree).Send(LVM_GETITEMCOUNT) == kRootAndEntity + runs;
    });
}

}  // namespace gorq::bench
