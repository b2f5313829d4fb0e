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
    struct Link {
        ChildSource source;
        Quellbase::ToInstDa* instance;
    };

    BrowserNode* anchor = nullptr;
    std::vector<Link> links;  // From the anchor downward.
};

class ChainFinder {
public:
    ChainFinder(ModelCore& core, NodeId node) : core_(core), node_(node) {}

    std::optional<Chain> Find();

private:
    bool IsBelowRoot(const Level& level) const;
    std::optional<Level> FindParent(const Level& level) const;
    bool AddLink(const BrowserNode& parent, const Level& level);
    BrowserNode* FindShownNode(const Level& level) const;

    ModelCore& core_;
    NodeId node_;
    Chain chain_;
};

std::optional<Chain> ChainFinder::Find() {
    // Asking for it makes the configuration work out the select path.
    core_.config.GetSelectElement();
    const BrowserNode& node = *core_.nodes.Find(node_);
    Level level{node.element, node.instance};
    while (!IsBelowRoot(level)) {
        const std::optional<Level> parent = FindParent(level);
        if (!parent) return std::nullopt;
        BrowserNode draft;
        draft.kind = NodeKind::Instance;
        draft.element = parent->element;
        draft.instance = parent->instance;
        if (!AddLink(draft, level)) return std::nullopt;
        chain_.anchor = FindShownNode(*parent);
        if (chain_.anchor) return chain_;
        level = *parent;
    }
    chain_.anchor = core_.nodes.Root();
    return AddLink(*chain_.anchor, level) ? std::optional(chain_) : std::nullopt;
}

bool ChainFinder::IsBelowRoot(const Level& level) const {
    return core_.config.IsMetaInfoElement(level.element) &&
           core_.config.GetBrowseType(level.element) == NodeKind::Entity;
}

std::optional<Level> ChainFinder::FindParent(const Level& level) const {
    const ITNBConfig& config = core_.config;
    Quellbase::ToInstDa* element = config.GetParentInSelectPath(level.element);
    if (!element) return std::nullopt;
    const hv::vek::String inverse = core_.dataBase.GetInverseRelationName(
        config.GetEntityOfElement(element), config.GetElementName(level.element));
    if (inverse.IsEmpty()) return std::nullopt;

    core_.owner.ReportFilteredEntity(chain_.links.empty() ? node_ : NodeId::None, std::wstring(inverse), 1,
                                     1);
    if (!core_.nodes.Find(node_) || !core_.dataBase.InstanceExists(level.instance)) return std::nullopt;
    const InstanceBlock block = core_.dataBase.GetReferencedInstances(level.instance, inverse, 1, 1);
    if (block.entries.size() != 1) return std::nullopt;
    return Level{element, block.entries.front().instance};
}

bool ChainFinder::AddLink(const BrowserNode& parent, const Level& level) {
    // A select path that names an element twice would lead round in a circle.
    const auto isOfLevel = [&](const ChildSource& source) { return source.element == level.element; };
    if (std::any_of(chain_.links.begin(), chain_.links.end(),
                    [&](const Chain::Link& link) { return isOfLevel(link.source); }))
        return false;

    const std::vector<ChildSource> sources = core_.sources.Of(parent);
    const auto source = std::find_if(sources.begin(), sources.end(), isOfLevel);
    if (source == sources.end() || !source->HasInstances()) return false;
    // A root element that shows all attributes is the element of hits of any entity.
    const CDataBaseIF& dataBase = core_.dataBase;
    if (source->entity && !(dataBase.InstanceExists(level.instance) &&
                            dataBase.IsKindOf(dataBase.GetEntityOfInstance(level.instance), source->entity)))
        return false;
    const bool showsGroup = !core_.sources.IsReadWithParent(*source);
    if (showsGroup && core_.config.GetBrowseMetaIcon(level.element) == image::kNone) return false;
    chain_.links.insert(chain_.links.begin(), {*source, level.instance});
    return true;
}

BrowserNode* ChainFinder::FindShownNode(const Level& level) const {
    const BrowserObject* object = core_.nodes.FindObject(level.instance);
    if (!object) return nullptr;
    return object->FindNode(
        [&](const BrowserNode& node) { return !node.hidden && node.element == level.element; });
}

}  // namespace

NodeId EnsureAncestorChain(ModelCore& core, NodeId node) {
    const std::optional<Chain> chain = ChainFinder(core, node).Find();
    if (!chain) return NodeId::None;
    // The owner may have refreshed the store meanwhile.
    for (const Chain::Link& link : chain->links) {
        if (!core.dataBase.InstanceExists(link.instance)) return NodeId::None;
    }

    BrowserNode* placed = chain->anchor;
    core.Change([&] {
        for (const Chain::Link& link : chain->links) {
            placed = &core.builder.InsertInstance(*placed, link.source, link.instance);
        }
    });
    return placed->id;
}

}  // namespace gorq
