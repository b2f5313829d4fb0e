/*
 * Builds a tree in which a node carries its entity's attributes from the start, but gets children
 * only when AddReferenceNodes expands it. Build expands the configured select path first, then the
 * paths named in the list configuration, and last the rest, breadth-first under a size limit.
 * Selection and availability are set once the nodes are in place. The steps share the origin of
 * each node and the attribute items of each entity.
 */
#include "data/config/AttributeTreeBuilder.h"

#include <deque>

#include "data/access/CDataBaseIF.h"
#include "data/config/ImageIndex.h"
#include "data/text/AttribPath.h"

namespace gorq {

using hv::vek::String;

namespace {

constexpr int kDeepestLevel = 21;
constexpr wchar_t kListOptions[] = L"attriblistoptions";

}  // namespace

AttributeTreeBuilder::AttributeTreeBuilder(const ITNBConfig& config, const CDataBaseIF& dataBase,
                                           const Quellbase::ToInstDa* listConfiguration)
    : config_(config),
      dataBase_(dataBase),
      values_(dataBase, listConfiguration),
      optionsReadable_(values_.GetOptionList(kListOptions).has_value()) {}

// Callable only on an expiring builder: origins_ is keyed by the addresses of nodes that pass to
// the caller here.
std::unique_ptr<AttribSelNode> AttributeTreeBuilder::Build() && {
    ITNBConfig::Element* element = config_.GetSelectElement();
    // An element that stands for every entity reaches none of its own: the select entity is the one listed.
    Entity* entity = element && !config_.IsElementAllAttributesRecursive(element)
                         ? config_.GetEntityOfElement(element)
                         : config_.GetSelectEntity();
    if (!entity) return nullptr;

    const std::vector<String> selected = ReadPaths(L"attributestolist");
    const std::optional<std::vector<String>> available = GetAvailableAttributePaths();
    std::unique_ptr<AttribSelNode> root = BuildAttributeNode(entity, {}, nullptr);
    // These steps do not look at kMaxNodes, but their nodes count towards it, so AddRemainingNodes
    // has to come last.
    MarkConfiguredPath(*root);
    AddNodesAlong(*root, selected);
    if (available) AddNodesAlong(*root, *available);
    AddRemainingNodes(*root);

    root->SelectPaths(selected);
    // An empty list differs from no list: it still switches everything to unavailable.
    if (available) {
        root->SetAllAvailable(false);
        root->SetAvailableByPaths(*available);
    }
    return root;
}

std::unique_ptr<AttribSelNode> AttributeTreeBuilder::BuildAttributeNode(Entity* entity,
                                                                        const String& relation,
                                                                        const AttribSelNode* parent) {
    auto node =
        std::make_unique<AttribSelNode>(dataBase_.GetEntityName(entity), relation,
                                        parent ? parent->GetLevel() + 1 : 0, config_.GetEntityIcon(entity));
    if (optionsReadable_) node->GetItems() = ListAttributeItems(entity);
    // The address can serve as key because the node stays where it is when its unique_ptr moves
    // into the parent's children.
    origins_[node.get()] = {entity, parent};
    return node;
}

const std::vector<AttribSelItem>& AttributeTreeBuilder::ListAttributeItems(Entity* entity) {
    // The key alone tells whether an entity was listed, so one without usable attributes is not
    // queried again.
    const auto [entry, isNew] = items_.try_emplace(entity);
    if (!isNew) return entry->second;
    for (const AttributeEntry& attribute : dataBase_.ListAttributes(entity)) {
        if (attribute.type == ValueType::None || attribute.type == ValueType::Blob) continue;
        entry->second.emplace_back(attribute.name, attribute.type, GetKindImage(attribute.type));
    }
    return entry->second;
}

// On the way A, B, A the second A meets the entity of the first: it keeps its attributes but gets
// no children.
bool AttributeTreeBuilder::RepeatsAnAncestor(const Origin& origin) const {
    for (const AttribSelNode* above = origin.parent; above; above = origins_.at(above).parent) {
        if (origins_.at(above).entity == origin.entity) return true;
    }
    return false;
}

void AttributeTreeBuilder::AddReferenceNodes(AttribSelNode& node) {
    Origin& origin = origins_.at(&node);
    // The flag is set before the other tests, so paths that share a node expand it once and do not
    // replace its children. With the root at level 0, nodes at level 21 are the last and stay
    // without children.
    if (std::exchange(origin.expanded, true) || node.GetLevel() >= kDeepestLevel || RepeatsAnAncestor(origin))
        return;
    for (const ReferenceEntry& reference : dataBase_.ListReferenceAttributes(origin.entity)) {
        if (!reference.target) continue;
        node.GetChildren()[reference.name] = BuildAttributeNode(reference.target, reference.name, &node);
    }
}

void AttributeTreeBuilder::AddNodesAlong(AttribSelNode& root, const std::vector<String>& paths) {
    for (const String& text : paths) {
        AttribSelNode* node = &root;
        // The last part of a path is not followed. For three parts, the root and the child for the
        // first part are expanded, and the loop ends at the child for the second.
        for (AttribPath path(text); node && path.HasRest(); path = AttribPath(path.GetRest())) {
            AddReferenceNodes(*node);
            node = node->FindChild(path.GetHead());
        }
    }
}

void AttributeTreeBuilder::AddRemainingNodes(AttribSelNode& root) {
    // The limit is tested before a node is expanded, not for each child: at 4999 nodes, one with
    // 30 usable references still brings the tree to 5029.
    for (std::deque<AttribSelNode*> pending = {&root}; !pending.empty() && origins_.size() < kMaxNodes;
         pending.pop_front()) {
        AddReferenceNodes(*pending.front());
        for (const auto& child : pending.front()->GetChildren()) pending.push_back(child.second.get());
    }
}

// Follows the select path backwards, from the listed entity towards the root element.
void AttributeTreeBuilder::MarkConfiguredPath(AttribSelNode& root) {
    ITNBConfig::Element* element = config_.GetSelectElement();
    for (AttribSelNode* node = &root; node;) {
        node->SetConfigured(true);
        ITNBConfig::Element* parent = config_.GetParentInSelectPath(element);
        const String inverse = dataBase_.GetInverseRelationName(config_.GetEntityOfElement(parent),
                                                                config_.GetElementName(element));
        // The way ends where the relation has no inverse; the node reached so far is already
        // marked.
        if (inverse.IsEmpty()) return;
        AddReferenceNodes(*node);
        node = node->FindChild(dataBase_.ToAsamAttributeName(config_.GetEntityOfElement(element), inverse));
        element = parent;
    }
}

// Nothing when every attribute may be chosen.
std::optional<std::vector<String>> AttributeTreeBuilder::GetAvailableAttributePaths() const {
    if (!optionsReadable_ || values_.HasOption(kListOptions, L"TAKE_ALL_ATTRIBUTES") ||
        values_.HasOption(kListOptions, L"TAKE_APPL_ATTRIBUTES")) {
        return std::nullopt;
    }
    return ReadPaths(L"listofattributes");
}

std::vector<String> AttributeTreeBuilder::ReadPaths(const String& attribute) const {
    return values_.GetOptionList(attribute).value_or(std::vector<String>());
}

}  // namespace gorq
