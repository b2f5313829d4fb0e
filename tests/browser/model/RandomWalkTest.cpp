/*
 * Performs long series of random actions on a browser and checks after each step that its views
 * still agree. Walk draws an action from a table, runs it on nodes, trees and entities that are
 * drawn as well, and keeps the first disagreement found. The owner's events can start a further
 * step in the middle of an action. All draws come from one generator, so a seed determines the
 * whole walk.
 */
#include <functional>
#include <random>

#include "CheckedBrowser.h"

namespace gorq::test {
namespace {

constexpr int kSteps = 1500;

// Does anything to a browser, in any order, also from inside its events.
class Walk {
public:
    Walk(const std::string& configuration, std::vector<std::string> stores,
         std::vector<const wchar_t*> entities, unsigned seed)
        : stores_(std::move(stores)),
          entities_(std::move(entities)),
          random_(seed),
          browser_(configuration, stores_.front()) {
        // The handler is set in the body, when actions_ and the other members exist, since an
        // event may draw an action at once. Outside a nested step one event in eight starts
        // another, and insideEvent_ keeps that step from nesting further.
        browser_.Owner().onEvent = [this](const std::wstring&) {
            if (insideEvent_ || Below(8) != 0) return;
            insideEvent_ = true;
            Step();
            insideEvent_ = false;
        };
    }

    void Step() {
        actions_[Below(actions_.size())]();
        browser_.Owner().Take();
        // Only the first problem is kept, as later ones may just follow from it. FindDisagreement
        // is told when the step runs inside an event, where the outer action is not finished yet.
        if (problem_.empty()) problem_ = FindDisagreement(browser_.Browser(), insideEvent_);
    }
    const std::string& Problem() const { return problem_; }

private:
    // The limit must not be 0, so OneOf must not be given an empty range.
    std::size_t Below(std::size_t limit) { return random_() % limit; }
    template <class Range>
    typename Range::value_type OneOf(const Range& range) {
        return range[Below(range.size())];
    }
    BrowserModel& Model() { return browser_.Model(); }

    NodeId AnyNode() {
        const auto rows = browser_.ListNodes(Below(2) ? Component::SearchList : Component::AttributeList);
        // Takes a row of the chosen list in one of three draws, if it has rows, and otherwise a
        // node of the trees.
        return rows.empty() || Below(3) != 0 ? OneOf(TreeNodes(Model())) : OneOf(rows);
    }
    void Toggle() {
        CInstTree& tree = browser_->Trees().Tree(OneOf(kTrees));
        tree.Toggle(tree.Items().AtRow(static_cast<int>(Below(tree.Items().RowCount())))->key);
    }
    void Search() {
        Model().ClearSearchHits();
        browser_.Search(OneOf(entities_));
    }
    void RestoreViewState() {
        // Saves the present state and restores the one saved by the previous call. The store may
        // have changed since then, so the text can speak of nodes that are gone.
        const std::wstring text = std::exchange(savedState_, browser_->GetViewState().SaveTreeState());
        browser_->GetViewState().RestoreTreeState(text);
    }
    // Lets one call in six through, so that the trees can grow between actions that reload or
    // clear much. Nested, as for Open below, it lets through one in 36.
    void Rarely(const std::function<void()>& action) {
        if (Below(6) == 0) action();
    }

    // Must be declared before browser_, whose initialization reads the first store from here.
    std::vector<std::string> stores_;
    std::vector<const wchar_t*> entities_;
    std::mt19937 random_;
    TestBrowser browser_;
    bool insideEvent_ = false;
    std::wstring savedState_;
    std::string problem_;

    const std::vector<std::function<void()>> actions_{
        [this] { Toggle(); },
        [this] { Model().LoadChildren(AnyNode()); },
        [this] { browser_->Trees().SelectNode(AnyNode(), OneOf(kTrees)); },
        [this] { Model().LoadMore(AnyNode()); },
        [this] {
            Model().SetMarkState(std::array{AnyNode(), AnyNode()}, MarkState::Marked);
        },
        [this] { Model().UnmarkNode(AnyNode()); },
        [this] {
            // The last node is drawn on its own and need not be one of the three selected.
            Model().SetSelection(std::array{AnyNode(), AnyNode(), AnyNode()}, AnyNode());
        },
        [this] { Model().DeselectNode(AnyNode()); },
        [this] { Model().ShowNode(AnyNode(), OneOf(kTrees)); },
        [this] { Rarely([this] { Search(); }); },
        [this] { Rarely([this] { RestoreViewState(); }); },
        [this] {
            Rarely([this] {
                Model().RefreshNode(Below(2) ? AnyNode() : NodeId::None,
                                    Below(2) ? KeepNodes::Yes : KeepNodes::No);
            });
        },
        [this] { Rarely([this] { browser_.Store().File().Write(OneOf(stores_)); }); },
        [this] { Rarely([this] { browser_.Store().Get()->Refresh(); }); },
        [this] { Rarely([this] { browser_->ToggleMetaInfo(); }); },
        [this] { Rarely([this] { Model().SetListMarked(Below(2) != 0); }); },
        [this] { Rarely([this] { browser_->SetMultipleSelection(Below(4) != 0); }); },
        [this] { Rarely([this] { browser_->SetSortBehavior(Below(2) != 0); }); },
        [this] { Rarely([this] { browser_->SetMaxData(1 + static_cast<int>(Below(4))); }); },
        [this] { Rarely([this] { browser_->SetMarkType(OneOf(entities_)); }); },
        [this] { Rarely([this] { browser_->SetSelectType(OneOf(entities_)); }); },
        [this] { Rarely([this] { Rarely([this] { browser_.Open(); }); }); },
    };
};

TEST(RandomWalk, TreesListsMarksAndSelectionAlwaysAgree) {
    const std::vector<std::string> lab{SmallStoreJson(), BigStoreJson(9, 2)};
    // Run stands here twice and so is drawn twice as often as the others.
    const std::vector<const wchar_t*> labEntities{L"Run", L"Run", L"Project", L"ColdRun", L"Channel"};
    // The first store has a cycle (1, 2, 3 and back to 1), a part that uses another twice (2 and
    // 4) and one that uses itself (4). Changing to the second store takes parts 4 and 5 away in
    // the middle of a walk.
    const std::vector<std::string> parts{PartsStoreJson({{2, 3}, {3, 4, 4}, {1}, {4}, {}}),
                                         PartsStoreJson({{2}, {3}, {1}})};
    const std::vector<std::string> levels{"Project", "runs", "channels"};
    const struct {
        std::string configuration;
        std::vector<std::string> stores;
        std::vector<const wchar_t*> entities;
    } cases[] = {
        {ConfigurationJson({.levels = levels}), lab, labEntities},
        {ConfigurationJson({.levels = levels, .browseOptions = kWithMetaNodes}), lab, labEntities},
        {ConfigurationJson({.globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"}}), lab, labEntities},
        {PartsConfigurationJson(), parts, {L"Part"}},
        {PartsConfigurationJson(kWithMetaNodes), parts, {L"Part"}},
    };
    // Every run of --gtest_shuffle --gtest_repeat takes another way.
    const bool shuffled = GTEST_FLAG_GET(shuffle);
    // Without shuffling the seeds are 1 to 5 in each run. With it they start from a multiple of
    // the number of cases, so neighbouring random seeds share none: 1 gives 6 to 10, and 2 gives
    // 11 to 15.
    unsigned seed =
        shuffled ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed()) * std::size(cases)
                 : 0;
    for (const auto& test : cases) {
        Walk walk(test.configuration, test.stores, test.entities, ++seed);
        for (int step = 0; step < kSteps; ++step) {
            walk.Step();
            // Checked after every step, so the message names the seed and the step at which the
            // views first disagreed.
            ASSERT_EQ(walk.Problem(), "") << "seed " << seed << ", step " << step;
        }
    }
}

}  // namespace
}  // namespace gorq::test
