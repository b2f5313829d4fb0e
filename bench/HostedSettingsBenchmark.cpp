#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "bench/Benchmark.h"
#include "bench/PlainControls.h"
#include "kit/ole/Bstr.h"
#include "support/HostedBrowser.h"
#include "support/TestBrowser.h"

namespace gorq::bench {
namespace {

// Ten times the data may cost a little more than ten times as long, not a hundred times.
constexpr double kTenfoldLimit = 12;

// The control in a host, given the user settings of a browser whose runs are open in both trees, each
// showing its project.
class HostedBranches {
public:
    HostedBranches(int runs, int projects)
        : runs_(runs),
          source_(test::ConfigurationOptions{.levels = {"Run", "project"}, .maxData = runs + 1},
                  test::BigStoreJson(runs, projects)) {
        source_->SetOwner(nullptr);
        for (const Component tree : kTrees) {
            for (const BrowserNode* run : source_.Model().FindNode(source_.Expand(L"", tree))->children) {
                source_.Model().LoadChildren(run->id);
                source_->Trees().ExpandNode(run->id, tree);
            }
        }
        settings_ = kit::Bstr(source_->GetUserSettings());
        host_.Events().Disconnect();
        PutSettings();
    }

    // The store is opened again first, so that every branch has to be read.
    double PutSettings() {
        host_.Open(source_.Store().Get(), source_.Configuration().Path());
        const double time =
            Time([&] { Require(control()->put_UserSettings(settings_.Get()) == S_OK, "putting"); });
        RequireOpen("putting the user settings");
        return time;
    }

    double RefreshAll() {
        const double time = Time([&] { Require(control()->RefreshAll() == S_OK, "refreshing"); });
        RequireOpen("refreshing");
        return time;
    }

private:
    kit::ComPtr<IORQTreeNodeBrowser> control() const { return host_.Control(); }

    // The root, the runs and a project below each.
    void RequireOpen(const char* what) const {
        for (const auto tree : {test::HostedBrowser::Tree::Upper, test::HostedBrowser::Tree::Lower})
            Require(ListView_GetItemCount(host_.TreeWindow(tree)) == 2 * runs_ + 1, what);
    }

    int runs_;
    test::TestBrowser source_;
    kit::Bstr settings_;
    test::HostedBrowser host_;
};

std::vector<std::wstring> Labels(int count) {
    std::vector<std::wstring> labels;
    for (int index = 1; index <= count; ++index) labels.push_back(L"Run " + std::to_wstring(index));
    return labels;
}

// Each operation at two sizes, and at the larger one beside filling a plain tree view with as many items.
void CompareSizes(Report& report, std::string_view what, int projectsOfFew, int projectsOfMany,
                  double (HostedBranches::*operation)()) {
    HostedBranches few(kFew, projectsOfFew);
    HostedBranches many(kMany, projectsOfMany);
    Times fewTimes;
    Times manyTimes;
    Times plainTimes;
    const std::vector<std::wstring> labels = Labels(kMany);
    for (int round = 0; round < kRounds; ++round) {
        fewTimes.push_back((few.*operation)());
        manyTimes.push_back((many.*operation)());
        plainTimes.push_back(TimePlainTrees(labels, 1));
    }
    report.Ratio(std::string(what) + " 50,000 / 5,000", manyTimes, fewTimes, kTenfoldLimit);
    report.Ratio(std::string(what) + " 50,000 / plain tree", manyTimes, plainTimes, 1);
}

const Benchmark kHostedSettings("control: user settings and refresh", [](Report& report) {
    CompareSizes(report, "UserSettings, open branches", kFew, kMany, &HostedBranches::PutSettings);
    CompareSizes(report, "RefreshAll, runs of one project", 1, 1, &HostedBranches::RefreshAll);
});

}  // namespace
}  // namespace gorq::bench
