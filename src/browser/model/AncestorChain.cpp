/*
 * Finds where the instance of a loose node belongs in the trees and inserts the nodes that are
 * missing on the way. ChainFinder climbs from the instance to its parent, one configuration level
 * at a time, until it meets a parent that is already shown or arrives below the root. It only
 * collects links while it climbs; EnsureAncestorChain then inserts them from the top down in a
 * single change. The climb reports to the owner, who may alter nodes or store, so both are checked
 * again after that.
 */
#include "browser/model/AncestorChain.h"

#include <optional>

#include "browser/model/ModelCore.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "data/config/ImageIndex.h"

namespace gorq {
namespace {

// An instance at one level of the configuration.
struct Level {
    Quellbase::ToInstDa* element;
    Quellbase::ToInstDa* instance;
};

// The way from a node in the trees down to the instance, found without changing anything.
struct Chain {
    // One instance to insert, with the child source that yields it under the instance one link up,
    // or under the anchor for the first link.
    struct Link {
        ChildSource source;
        Quellbase::ToInstDa* instance;
    };

    BrowserNode* anchor = nullptr;
    std::vector<Link> links;  // From the anchor downward.
};

class ChainFinder {
public:
    ChainFinder(const CDataBaseIF& dataBase, const ITNBConfig& config, NodeStore& nodes,
                const OwnerGate& owner, const ChildSources& sources, NodeId node)
        : dataBase_(dataBase),
          config_(config),
          nodes_(nodes),
          owner_(owner),
          sources_(sources),
          node_(node) {}

    std::optional<Chain> Find();

private:
    bool IsBelowRoot(const Level& level) const;
    std::optional<Level> FindParent(const Level& level) const;
    bool AddLink(const BrowserNode& parent, const Level& level);
    BrowserNode* FindShownNode(const Level& level) const;

    const CDataBaseIF& dataBase_;
    const ITNBConfig& config_;
    NodeStore& nodes_;
    const OwnerGate& owner_;
    const ChildSources& sources_;
    NodeId node_;
    // Grows during Find and is not reset, so a finder is good for one search.
    Chain chain_;
};

// With C below B below A and only A shown, the links grow from [C] to [B, C] before A becomes the
// anchor. An instance that is already at the level below the root skips the loop and gets a single
// link from the root.
std::optional<Chain> ChainFinder::Find() {
    // Asking for it makes the configuration work out the select path.
    config_.GetSelectElement();
    const BrowserNode& node = *nodes_.Find(node_);
    Level level{node.element, node.instance};
    while (!IsBelowRoot(level)) {
        const std::optional<Level> parent = FindParent(level);
        if (!parent) return std::nullopt;
        // The parent may have no node yet, so a draft that never enters the store stands in for it
        // when its child sources are looked up.
        BrowserNode draft;
        draft.kind = NodeKind::Instance;
        draft.element = parent->element;
        draft.instance = parent->instance;
        if (!AddLink(draft, level)) return std::nullopt;
        chain_.anchor = FindShownNode(*parent);
        if (chain_.anchor) return chain_;
        level = *parent;
    }
    chain_.anchor = nodes_.Root();
    return AddLink(*chain_.anchor, level) ? std::optional(chain_) : std::nullopt;
}

bool ChainFinder::IsBelowRoot(const Level& level) const {
    return config_.IsMetaInfoElement(level.element) &&
           config_.GetBrowseType(level.element) == NodeKind::Entity;
}

std::optional<Level> ChainFinder::FindParent(const Level& level) const {
    Quellbase::ToInstDa* element = config_.GetParentInSelectPath(level.element);
    if (!element) return std::nullopt;
    const hv::vek::String inverse = dataBase_.GetInverseRelationName(config_.GetEntityOfElement(element),
                                                                     config_.GetElementName(level.element));
    if (inverse.IsEmpty()) return std::nullopt;

    // Only the first step starts from a known node. Further up, links is no longer empty and the
    // report names none.
    owner_.ReportFilteredEntity(chain_.links.empty() ? node_ : NodeId::None, std::wstring(inverse), 1, 1);
    // The owner may have removed the node or the instance during the report, so both are looked up
    // again before the store is read.
    if (!nodes_.Find(node_) || !dataBase_.InstanceExists(level.instance)) return std::nullopt;
    const InstanceBlock block = dataBase_.GetReferencedInstances(level.instance, inverse, 1, 1);
    if (block.entries.size() != 1) return std::nullopt;
    return Level{element, block.entries.front().instance};
}

bool ChainFinder::AddLink(const BrowserNode& parent, const Level& level) {
    // A select path that names an element twice would lead round in a circle.
    const auto isOfLevel = [&](const ChildSource& source) { return source.element == level.element; };
    if (std::any_of(chain_.links.begin(), chain_.links.end(),
                    [&](const Chain::Link& link) { return isOfLevel(link.source); }))
        return false;

    const ChildSourceList sources = sources_.Of(parent);
    const auto source = std::find_if(sources->begin(), sources->end(), isOfLevel);
    if (source == sources->end() || !source->HasInstances()) return false;
    // A root element that shows all attributes is the element of hits of any entity.
    if (source->entity &&
        !(dataBase_.InstanceExists(level.instance) &&
          dataBase_.IsKindOf(dataBase_.GetEntityOfInstance(level.instance), source->entity)))
        return false;
    const bool showsGroup = !sources_.IsReadWithParent(*source);
    if (showsGroup && config_.GetBrowseMetaIcon(level.element) == image::kNone) return false;
    // Goes in at the front because the climb runs upward.
    chain_.links.insert(chain_.links.begin(), {*source, level.instance});
    return true;
}

// A hidden twin, or one under another element, cannot serve as the anchor.
BrowserNode* ChainFinder::FindShownNode(const Level& level) const {
    const BrowserObject* object = nodes_.FindObject(level.instance);
    if (!object) return nullptr;
    return object->FindNode(
        [&](const BrowserNode& node) { return !node.hidden && node.element == level.element; });
}

}  // namespace

NodeId AncestorChain::EnsureAncestorChain(NodeId node) {
    const std::optional<Chain> chain = ChainFinder(dataBase_, config_, nodes_, owner_, sources_, node).Find();
    if (!chain) return NodeId::None;
    // The owner may have refreshed the store meanwhile.
    for (const Chain::Link& link : chain->links) {
        // The whole chain is checked before the first insertion, so that a vanished instance
        // leaves no half-built branch.
        if (!dataBase_.InstanceExists(link.instance)) return NodeId::None;
    }

    BrowserNode* placed = chain->anchor;
    core_.Change([&] {
        for (const Chain::Link& link : chain->links) {
            placed = &builder_.InsertInstance(*placed, link.source, link.instance);
        }
    });
    return placed->id;
}

}  // namespace gorq
