#include "support/BrowserAgreement.h"

#include <set>
#include <stdexcept>

#include "browser/CViewConnect.h"
#include "browser/model/BrowserObject.h"

namespace gorq::test {
namespace {

using Instances = std::multiset<const Quellbase::ToInstDa*>;

struct Disagreement : std::runtime_error {
    using runtime_error::runtime_error;
};

void Require(bool holds, const char* what, const BrowserNode* node = nullptr) {
    if (holds) return;
    throw Disagreement(what + (node ? ": " + std::string(node->name.begin(), node->name.end()) : ""));
}

class Inspection {
public:
    explicit Inspection(CViewConnect& browser) : browser_(browser), model_(browser.Model()) {}

    void Run(bool insideEvent) {
        for (const NodeId id : TreeNodes(model_)) CheckItems(Visit(id));
        marked_ = InstancesOf(MarkedNodes(model_));
        selected_ = InstancesOf(SelectedNodes(model_));
        listed_ = InstancesOf(RowNodes(browser_, Component::AttributeList));
        hits_ = InstancesOf(RowNodes(browser_, Component::SearchList));

        std::size_t nodes = otherNodes_;
        for (const BrowserObject* object : objects_) {
            nodes += object->nodes.size();
            CheckMark(*object);
            if (object->IsInstance()) CheckInstance(*object);
            for (const BrowserNode* loose : object->looseNodes) {
                Require(insideEvent || loose->searchHit || loose->IsMarked() || loose->selected,
                        "needless node", loose);
            }
        }
        Require(insideEvent || model_.CountNodes() == nodes, "nodes that nothing leads to");
    }

private:
    void CheckInstance(const BrowserObject& object) const {
        const BrowserNode* node = &object.Oldest();
        const auto nodesWith = [&](bool BrowserNode::*flag) {
            return static_cast<int>(std::count_if(object.nodes.begin(), object.nodes.end(),
                                                  [&](const BrowserNode* twin) { return twin->*flag; }));
        };
        const auto timesIn = [&](const Instances& instances) {
            return static_cast<int>(instances.count(node->instance));
        };
        const bool isSelected = nodesWith(&BrowserNode::selected) > 0;
        const bool isListed =
            isSelected || (model_.IsListMarked() && object.FindNode([](const BrowserNode& twin) {
                return twin.IsMarked() && twin.selectable;
            }));
        const int hits = nodesWith(&BrowserNode::searchHit);

        Require(timesIn(marked_) == int{object.IsMarked()}, "marked instances", node);
        Require(timesIn(selected_) == int{isSelected}, "selected instances", node);
        Require(!isSelected || nodesWith(&BrowserNode::selected) == nodesWith(&BrowserNode::selectable),
                "twins' selection", node);
        Require(timesIn(listed_) == int{isListed}, "attribute list", node);
        Require(nodesWith(&BrowserNode::listed) == int{isListed}, "listed flags", node);
        Require(timesIn(hits_) == hits && hits <= 1, "search results", node);
    }

    const BrowserNode& Visit(NodeId id) {
        const BrowserNode* node = model_.FindNode(id);
        Require(node != nullptr, "a node is gone");
        if (node->object) {
            objects_.insert(node->object);
        } else {
            ++otherNodes_;
        }
        return *node;
    }

    Instances InstancesOf(const std::vector<NodeId>& nodes) {
        Instances instances;
        for (const NodeId id : nodes) instances.insert(Visit(id).instance);
        return instances;
    }

    void CheckItems(const BrowserNode& node) const {
        Require(node.hidden == (node.IsMeta() && !browser_.IsMetaInfoShown()), "hidden flag", &node);
        std::size_t childItems = 0;
        for (const BrowserNode* child : node.children) {
            Require(child->parent == &node, "parent", child);
            childItems += child->hidden ? child->children.size() : 1;
        }
        for (const Component tree : kTrees) {
            const kit::TreeItems& items = browser_.Trees().Tree(tree).Items();
            const kit::TreeItem* item = items.Find(ToItem(node.id));
            Require((item == nullptr) == node.hidden, "item", &node);
            if (!item) continue;
            const BrowserNode* parent =
                node.parent && node.parent->hidden ? node.parent->parent : node.parent;
            Require(ToNode(item->parent->key) == (parent ? parent->id : NodeId::None), "parent item", &node);
            Require(item->children.size() == childItems, "child items", &node);
            Require(items.IsSelected(*item) == node.selected, "highlight", &node);
        }
    }

    static void CheckMark(const BrowserObject& object) {
        std::set<MarkState> childStates;
        for (const BrowserNode* node : object.nodes) {
            Require(node->markState == (node->markable ? object.markState : MarkState::None), "twins' marks",
                    node);
            for (const BrowserNode* child : node->children) {
                if (node->markable && child->markable) childStates.insert(child->markState);
            }
        }
        if (childStates.empty()) return;
        const MarkState expected = childStates.size() == 1 ? *childStates.begin() : MarkState::Partly;
        // Further children may lie in a later block or behind a filter.
        const bool awaitsMore = expected == MarkState::Marked && object.markState == MarkState::Partly;
        Require(object.markState == expected || awaitsMore, "parent's mark", &object.Oldest());
    }

    CViewConnect& browser_;
    const BrowserModel& model_;
    std::set<const BrowserObject*> objects_;
    std::size_t otherNodes_ = 0;
    Instances marked_;
    Instances selected_;
    Instances listed_;
    Instances hits_;
};

}  // namespace

std::vector<NodeId> MarkedNodes(const BrowserModel& model) {
    std::vector<NodeId> nodes;
    nodes.reserve(model.GetMarkedCount());
    for (int index = 0; index < model.GetMarkedCount(); ++index) nodes.push_back(model.GetMarkedNode(index));
    return nodes;
}

std::vector<NodeId> SelectedNodes(const BrowserModel& model) {
    std::vector<NodeId> nodes;
    nodes.reserve(model.GetSelectedCount());
    for (int index = 0; index < model.GetSelectedCount(); ++index)
        nodes.push_back(model.GetSelectedNode(index));
    return nodes;
}

std::vector<NodeId> RowNodes(CViewConnect& browser, Component list) {
    ListView& pane = browser.Lists().Pane();
    std::vector<NodeId> nodes;
    for (const RowKey key :
         (list == Component::SearchList ? pane.SearchList() : pane.AttributeList()).Rows().Keys())
        nodes.push_back(NodeId{key});
    return nodes;
}

std::vector<NodeId> TreeNodes(const BrowserModel& model) {
    std::vector<NodeId> nodes;
    if (model.IsConnected()) nodes.push_back(model.GetRoot()->id);
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (const BrowserNode* child : model.FindNode(nodes[next])->children) nodes.push_back(child->id);
    }
    return nodes;
}

std::string FindDisagreement(CViewConnect& browser, bool insideEvent) {
    try {
        Inspection(browser).Run(insideEvent);
    } catch (const Disagreement& disagreement) {
        return disagreement.what();
    }
    return {};
}

}  // namespace gorq::test
