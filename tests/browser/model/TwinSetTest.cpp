/*
 * Runs a TwinSet and a std::set ordered by id through the same 3000 random insertions and removals
 * and compares their contents after every step. The fixed seed makes a failure repeatable.
 */
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "browser/model/TwinSet.h"

namespace gorq {
namespace {

// Nodes come in any order of age, as loose ones do, and the oldest is the one most often taken out.
TEST(TwinSet, KeepsTheNodesOldestFirstWhileTheyComeAndGo) {
    std::vector<BrowserNode> nodes(300);
    for (std::size_t index = 0; index < nodes.size(); ++index) nodes[index].id = NodeId{index + 1};
    const auto byAge = [](const BrowserNode* a, const BrowserNode* b) { return a->id < b->id; };
    std::set<BrowserNode*, decltype(byAge)> expected(byAge);
    TwinSet twins;
    std::mt19937 random(1);
    for (int step = 0; step < 3000; ++step) {
        // The node may be in the set already, or absent when it is erased, so inserting twice and
        // erasing nothing must be harmless, as in std::set.
        BrowserNode* node = &nodes[random() % nodes.size()];
        if (!expected.empty() && random() % 3 == 0) node = *expected.begin();
        if (random() % 2 == 0) {
            twins.insert(node);
            expected.insert(node);
        } else {
            twins.erase(node);
            expected.erase(node);
        }
        ASSERT_EQ(std::vector<BrowserNode*>(twins.begin(), twins.end()),
                  std::vector<BrowserNode*>(expected.begin(), expected.end()));
        ASSERT_EQ(twins.size(), expected.size());
        // Oldest is asked for only when the set has a node.
        ASSERT_EQ(twins.empty() ? nullptr : twins.Oldest(), expected.empty() ? nullptr : *expected.begin());
    }
}

}  // namespace
}  // namespace gorq
