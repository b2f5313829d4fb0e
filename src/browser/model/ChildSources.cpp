/*
 * Answers from configuration and store which entities and attributes supply a node's children, and
 * reads instances and labels for them. Of chooses by the kind of node: the root takes the
 * configured elements, a group is its own source, and an instance takes either its browse children
 * or all its attributes. The caller then hands one source at a time to ReadBlock, with the
 * position to start from. While a Memo lives, answers for instance nodes are collected in memo_;
 * without one they are asked for again with each call.
 */
#include "browser/model/ChildSources.h"

#include <algorithm>

#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"

namespace gorq {
namespace {

using hv::vek::String;

// `meta` is false, so that the instances go directly below the group and no second group is made
// for them.
ChildSource SourceOfGroup(const BrowserNode& group) {
    return {group.element, group.kind, group.index, String(group.name), group.entity, false};
}

const wchar_t* SuffixOf(Aggregation aggregation) {
    if (aggregation == Aggregation::Sequence) return L"[]";
    return aggregation == Aggregation::Matrix ? L"[][]" : L"";
}

}  // namespace

// Only the Memo that finds memo_ empty creates and later clears it, so the end of a nested one
// leaves the answers in place.
ChildSources::Memo::Memo(const ChildSources& sources) : sources_(sources), outermost_(!sources.memo_) {
    if (outermost_) sources_.memo_.emplace();
}

ChildSources::Memo::~Memo() {
    if (outermost_) sources_.memo_.reset();
}

// The memo's key is element and entity, so what OfInstance returns may depend on nothing else of
// the parent. Instances that no longer exist bypass the memo, because the key needs their entity.
ChildSourceList ChildSources::Of(const BrowserNode& parent) const {
    if (!memo_ || !parent.IsInstance() || !dataBase_.InstanceExists(parent.instance))
        return std::make_shared<const std::vector<ChildSource>>(SourcesOf(parent));
    ChildSourceList& known =
        memo_->sources[std::pair(parent.element, dataBase_.GetEntityOfInstance(parent.instance))];
    if (!known) known = std::make_shared<const std::vector<ChildSource>>(OfInstance(parent));
    return known;
}

std::vector<ChildSource> ChildSources::SourcesOf(const BrowserNode& parent) const {
    if (parent.kind == NodeKind::Root) return OfRoot();
    // Comes before the test for groups, since the group of an attribute carries its parent's
    // instance and has no source without it.
    if (parent.instance && !dataBase_.InstanceExists(parent.instance)) return {};
    if (parent.IsGroup()) return {SourceOfGroup(parent)};
    if (!parent.IsInstance()) return {};
    return OfInstance(parent);
}

std::vector<ChildSource> ChildSources::OfInstance(const BrowserNode& parent) const {
    return config_.IsElementAllAttributesRecursive(parent.element) ? OfAllAttributes(parent)
                                                                   : OfBrowseChildren(parent);
}

ChildSource ChildSources::OfMoreNode(const BrowserNode& more) const {
    // `meta` is false below because the more node already stands where the instances belong. The
    // position to go on from is in the more node's own index, not in the source. Attributes listed
    // by OfAllAttributes have no element to name them, but they have a group, so they end at the
    // first return.
    const BrowserNode& parent = *more.parent;
    if (parent.IsGroup()) return SourceOfGroup(parent);
    const String name = config_.GetElementName(more.element);
    if (parent.IsInstance()) return {more.element, NodeKind::Reference, 1, name, nullptr, false};
    return {more.element, NodeKind::Entity, 1, name, dataBase_.GetEntityByName(name), false};
}

bool ChildSources::IsReadWithParent(const ChildSource& source) const {
    // False for plain values and for a group that is shown, whose block is read when BuildChildren
    // is called for the group itself.
    return source.HasInstances() && !(source.meta && config_.IsMetaInfoShown());
}

int ChildSources::BlockSize() const {
    // Asked anew each time. ChildBuilder compares a block's count with the result to tell whether
    // more may follow, so the limit must not change in between.
    const MaxData maxData = config_.GetMaxData();
    return maxData.active ? maxData.limit : CDataBaseIF::kAll;
}

InstanceBlock ChildSources::ReadBlock(const BrowserNode& parent, const ChildSource& source, int start) const {
    if (source.kind == NodeKind::Entity) return dataBase_.GetInstances(source.entity, start, BlockSize());
    if (!dataBase_.InstanceExists(parent.instance)) return {};
    return dataBase_.GetReferencedInstances(parent.instance, source.name, start, BlockSize());
}

// Gives one label for each entry in the same order, which callers rely on when they pair the two
// by position. The attribute is formatted for all instances in one call.
std::vector<std::wstring> ChildSources::LabelsOf(Quellbase::ToInstDa* element,
                                                 std::span<const InstanceEntry> entries) const {
    std::optional<std::vector<String>> texts;
    if (const String attribute = RepresentedBy(element); !attribute.IsEmpty()) {
        std::vector<Quellbase::ToInstDa*> instances;
        instances.reserve(entries.size());
        for (const InstanceEntry& entry : entries) instances.push_back(entry.instance);
        texts = dataBase_.FormatAttributeOfInstances(attribute, instances);
    }
    std::vector<std::wstring> labels;
    labels.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        labels.emplace_back(texts ? (*texts)[i] : entries[i].name);
    return labels;
}

std::wstring ChildSources::LabelOf(Quellbase::ToInstDa* element, Quellbase::ToInstDa* instance) const {
    const InstanceEntry entry{instance, dataBase_.GetInstanceName(instance)};
    return std::move(LabelsOf(element, {&entry, 1}).front());
}

String ChildSources::RepresentedBy(Quellbase::ToInstDa* element) const {
    if (!memo_) return config_.GetRepresentedBy(element);
    const auto known = memo_->representedBy.find(element);
    if (known != memo_->representedBy.end()) return known->second;
    return memo_->representedBy.emplace(element, config_.GetRepresentedBy(element)).first->second;
}

ChildSources::Permissions ChildSources::PermissionsOf(Quellbase::ToInstDa* element,
                                                      const String& entityName) const {
    const auto ask = [&] {
        return Permissions{config_.IsMarkable(entityName, NodeKind::Instance),
                           config_.IsSelectable(element, entityName)};
    };
    if (!memo_) return ask();
    auto& ofElement = memo_->permissions[element];
    const auto known = ofElement.find(entityName.View());
    if (known != ofElement.end()) return known->second;
    return ofElement.emplace(entityName.View(), ask()).first->second;
}

BrowserNode ChildSources::DraftMetaNode(const BrowserNode& parent, const ChildSource& source) const {
    BrowserNode node;
    node.kind = source.kind;
    node.index = source.index;
    node.element = source.element;
    node.instance = parent.instance;
    node.entity = source.entity;
    node.name = source.name.View();
    node.typeText = source.entity ? std::wstring(dataBase_.GetBaseEntityName(source.entity))
                                  : FormatAttributeType(parent.instance, source.name);
    // Set last, because IsMarkable reads kind, instance and name from the draft.
    node.markable = IsMarkable(node);
    return node;
}

bool ChildSources::IsMarkable(const BrowserNode& node) const {
    if (node.IsInstance())
        return config_.IsMarkable(dataBase_.GetEntityNameOfInstance(node.instance), node.kind);
    if (node.kind == NodeKind::Entity) return config_.IsMarkable(String(node.name), node.kind);
    if (node.kind != NodeKind::Reference) return false;
    // A reference group is markable if at least one of its possible targets is: with targets A and
    // B, B alone suffices. Without targets it is not.
    const auto targets =
        dataBase_.GetAttRefSelects(dataBase_.GetEntityOfInstance(node.instance), String(node.name));
    return std::any_of(targets.begin(), targets.end(), [&](Quellbase::ToEntityDa* target) {
        return config_.IsMarkable(dataBase_.GetEntityName(target), node.kind);
    });
}

std::vector<ChildSource> ChildSources::OfRoot() const {
    // Runs before the count, so that the loop sees the elements as this call leaves them.
    if (config_.IsAllAttributesRecursive()) config_.BuildConfiguration();
    std::vector<ChildSource> sources;
    for (int i = 1, count = config_.CountRootElements(); i <= count; ++i) {
        Quellbase::ToInstDa* element = config_.GetRootElement(i);
        if (!element) continue;
        const String name = config_.GetElementName(element);
        if (Quellbase::ToEntityDa* entity = dataBase_.GetEntityByName(name)) {
            sources.push_back(
                {element, NodeKind::Entity, 1, name, entity, config_.IsMetaInfoElement(element)});
        }
    }
    return sources;
}

std::vector<ChildSource> ChildSources::OfBrowseChildren(const BrowserNode& parent) const {
    Quellbase::ToEntityDa* entity = dataBase_.GetEntityOfInstance(parent.instance);
    std::vector<ChildSource> sources;
    for (int i = 1, count = config_.CountBrowseChildren(parent.element); i <= count; ++i) {
        Quellbase::ToInstDa* element = config_.GetBrowseChild(parent.element, i);
        if (!element) continue;
        const String name = config_.GetElementName(element);
        if (!dataBase_.AttributeExists(entity, name)) continue;
        // Below an instance there are only attributes, whatever else the browse type may name.
        const NodeKind kind = ValueTypeFromDa(static_cast<int>(config_.GetBrowseType(element)));
        // The index is the position in the configuration, so a skipped child leaves a gap: if the
        // second of three has no such attribute, the indexes are 1 and 3. The null entity makes
        // AppendPlaceholders ask for values of the attribute instead of instances of an entity.
        sources.push_back({element, kind, i, name, nullptr, config_.IsMetaInfoElement(element)});
    }
    return sources;
}

std::vector<ChildSource> ChildSources::OfAllAttributes(const BrowserNode& parent) const {
    std::vector<ChildSource> sources;
    for (const AttributeEntry& attribute :
         dataBase_.ListAttributes(dataBase_.GetEntityOfInstance(parent.instance))) {
        // No element stands behind these sources, and each gets a node of its own. They are
        // counted from 1 without gaps.
        const int index = static_cast<int>(sources.size()) + 1;
        sources.push_back({nullptr, attribute.type, index, attribute.name, nullptr, true});
    }
    return sources;
}

std::wstring ChildSources::FormatAttributeType(Quellbase::ToInstDa* instance, const String& attribute) const {
    Quellbase::ToEntityDa* entity = dataBase_.GetEntityOfInstance(instance);
    const ValueType type = dataBase_.GetAttributeType(entity, attribute);
    std::wstring text;
    if (type == ValueType::Reference) {
        const auto targets = dataBase_.GetAttRefSelects(entity, attribute);
        for (Quellbase::ToEntityDa* target : targets) {
            if (!text.empty()) text += L", ";
            text += dataBase_.GetEntityName(target).View();
        }
        // One target gives A, two give (A, B) and none gives (). The suffix comes after the
        // bracket, so a sequence with two targets reads (A, B)[].
        if (targets.size() != 1) text = L"(" + text + L")";
    } else {
        text = ValueTypeToName(type);
    }
    return text + SuffixOf(dataBase_.GetAttributeAggregation(entity, attribute));
}

}  // namespace gorq
