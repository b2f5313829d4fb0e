// Looks at a browser from all sides at once.
#pragma once

#include <string>
#include <vector>

#include "browser/model/Component.h"
#include "browser/model/NodeId.h"

namespace gorq {
class BrowserModel;
class CViewConnect;
}  // namespace gorq

namespace gorq::test {

std::vector<NodeId> MarkedNodes(const BrowserModel& model);
std::vector<NodeId> SelectedNodes(const BrowserModel& model);
// The rows of the attribute list or the search results.
std::vector<NodeId> RowNodes(CViewConnect& browser, Component list);
// The root and all below it, parents first.
std::vector<NodeId> TreeNodes(const BrowserModel& model);

// Checks that the model, both trees, both instance lists and the marked and selected instances tell the same
// story, and that no node is left over. Gives the first thing that is wrong, or the empty text. Inside an
// event, nodes may be left over until it has ended.
std::string FindDisagreement(CViewConnect& browser, bool insideEvent = false);

}  // namespace gorq::test
