/*
 * Turns nodes into the plain values that the trees and lists show. The look of an instance comes
 * from the configuration and is kept per element, while meta nodes have the database asked for
 * each node.
 */
#include "browser/model/NodeDescriber.h"

#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "data/config/ImageIndex.h"

namespace gorq {

ChildDescriptor NodeDescriber::MakeDescriptor(const BrowserNode& node) {
    ChildDescriptor descriptor;
    descriptor.node = node.id;
    descriptor.group = node.element;
    descriptor.label = node.name;
    descriptor.selectable = node.selectable;
    descriptor.selected = node.selected;
    descriptor.more = node.IsMore();
    descriptor.markState = node.markState;

    if (node.IsInstance()) {
        const ElementLook& look = LookOf(node.element);
        descriptor.icon = look.icon;
        descriptor.hasChildren = look.hasChildren;
    } else if (node.IsMeta()) {
        DescribeMeta(node, descriptor);
    } else {
        // Of the kinds that get here, only the root is said to have children.
        descriptor.icon = GetKindImage(node.kind);
        descriptor.hasChildren = node.kind == NodeKind::Root;
    }
    return descriptor;
}

std::optional<ItemDescriptor> NodeDescriber::MakeItemDescriptor(const BrowserNode& node) {
    const ElementLook& look = LookOf(node.element);
    if (look.icon == image::kNone || look.overlay == image::kNone) return std::nullopt;
    return ItemDescriptor{node.id, look.icon};
}

// The returned reference stays valid while further elements are added, since an unordered map does
// not move its entries when it grows.
const NodeDescriber::ElementLook& NodeDescriber::LookOf(Quellbase::ToInstDa* element) {
    const auto known = looks_.find(element);
    if (known != looks_.end()) return known->second;
    return looks_[element] = {config_.GetBrowseIcon(element), config_.GetBrowseOverlay(element),
                              config_.HasBrowseChildren(element)};
}

// Entity and reference nodes learn whether anything lies below them. The remaining meta nodes show
// their value as text and leave the child flag at its default.
void NodeDescriber::DescribeMeta(const BrowserNode& node, ChildDescriptor& descriptor) const {
    // A meta node without an element falls back to the image of its kind.
    descriptor.icon = node.element ? config_.GetBrowseMetaIcon(node.element) : GetKindImage(node.kind);
    const hv::vek::String attribute(node.name);
    if (node.kind == NodeKind::Entity) {
        descriptor.hasChildren = dataBase_.HasInstances(node.entity);
    } else if (node.kind == NodeKind::Reference) {
        descriptor.hasChildren = dataBase_.HasValues(node.instance, attribute);
    } else {
        descriptor.valueText = dataBase_.FormatAttributeValue(node.instance, attribute).View();
    }
}

}  // namespace gorq
