/*
 * Times how long the state of the open branches takes to save and restore, for two store sizes and
 * two store types. OpenBranches prepares a window once with each run expanded; SaveAndRestore can
 * then be repeated, because a successful restore leaves the same branches open that the next save
 * reads.
 */
#include <string>

#include "bench/Benchmark.h"
#include "support/TestBrowser.h"

namespace gorq::bench {
namespace {

constexpr int kFewBranches = 500;
constexpr int kManyBranches = 5'000;

// A browser whose runs are open in both trees, each showing its project.
class OpenBranches {
public:
    // The store type is put in by replacing the text "ATF" in the JSON, so passing "ATF" leaves
    // the store as it is.
    OpenBranches(int branches, const char* storeType)
        : branches_(branches),
          browser_(test::ConfigurationOptions{.levels = {"Run", "project"}, .maxData = branches + 1},
                   test::Replaced(test::BigStoreJson(branches, branches), "ATF", storeType)) {
        browser_->SetOwner(nullptr);
        for (const Component tree : kTrees) {
            for (const BrowserNode* run : browser_.Model().FindNode(browser_.Expand(L"", tree))->children) {
                // The project is loaded before the run is expanded, so the branch has a child to
                // show.
                browser_.Model().LoadChildren(run->id);
                browser_->Trees().ExpandNode(run->id, tree);
            }
        }
        browser_.Show();
    }

    // The store is opened again in between, so that restoring has to read every branch.
    double SaveAndRestore() {
        SetForegroundWindow(GetParent(browser_->Handle()));
        std::wstring text;
        const double saving = Time([&] { text = browser_->GetViewState().SaveTreeState(); });
        // Opening falls between the two timed parts and is not in the sum.
        browser_.Open();
        const double restoring = Time([&] { browser_->GetViewState().RestoreTreeState(text); });
        // Each branch gives two rows, the run and its project: 500 branches make 1,000 rows in
        // each tree.
        for (const Component tree : kTrees)
            Require(std::ssize(browser_.Rows(tree)) == 2LL * branches_, "restoring");
        return saving + restoring;
    }

private:
    int branches_;
    test::TestBrowser browser_;
};

void CompareSizes(Report& report, std::string_view what, const char* storeType) {
    OpenBranches few(kFewBranches, storeType);
    OpenBranches many(kManyBranches, storeType);
    report.Compare(
        what, [&] { return many.SaveAndRestore(); }, [&] { return few.SaveAndRestore(); }, kGrowthLimit);
}

const Benchmark kViewState("view state", [](Report& report) {
    CompareSizes(report, "saving and restoring 5,000 / 500 open branches, by id", "ATF");
    CompareSizes(report, "saving and restoring 5,000 / 500 open branches, by name", "TDM");
});

}  // namespace
}  // namespace gorq::bench
