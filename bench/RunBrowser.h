#pragma once

#include <string>
#include <vector>

#include "support/TestBrowser.h"

namespace gorq::bench {

// A browser window on one entity of runs with shuffled names. Its lists have four attribute columns.
// What gives a time has checked that the work was done.
class RunBrowser : public test::TestBrowser {
public:
    static constexpr int kBlock = 100;
    enum class Limit { Off, On };

    explicit RunBrowser(int runs);

    int Runs() const { return runs_; }
    // The attributes that the lists show, from left to right.
    static std::vector<std::string> Attributes() { return {"started", "speed", "load", "project.name"}; }

    // Opens the store again. The entity's item is then shown in both trees, and not expanded.
    void Reset(Limit limit = Limit::Off);
    // Resets untimed, and expands the entity in both trees.
    double ExpandAfresh(Limit limit = Limit::Off);
    // Marking the entity lists its runs.
    double Mark(MarkState state);
    double Refresh();
    double Close();

    // In the store's order.
    const std::vector<BrowserNode*>& RunNodes() { return Model().FindNode(entity_)->children; }

private:
    bool TreesShow(int runs);

    int runs_;
    NodeId entity_ = NodeId::None;
};

}  // namespace gorq::bench
