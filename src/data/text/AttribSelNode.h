#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/text/AttribSelItem.h"
#include "hv/vek/String.h"

namespace gorq {

// One entity of the attribute-selection tree, with its attributes as items and one child for each of its
// reference attributes. Paths are those of AttribPath.h, relative to this node; those that name nothing are
// ignored.
class AttribSelNode {
public:
    // Keyed by the name of the reference attribute, without regard to case.
    using Children = std::map<hv::vek::String, std::unique_ptr<AttribSelNode>>;

    // `displayName` is the reference attribute that leads here. The root has none, and has level 0.
    AttribSelNode(hv::vek::String name, hv::vek::String displayName, int level, int image);

    const hv::vek::String& GetName() const noexcept { return name_; }
    // "Entity (reference)", or the entity's name alone.
    hv::vek::String GetLabel() const;
    int GetLevel() const noexcept { return level_; }
    bool IsRoot() const noexcept { return level_ == 0; }
    int GetImage() const noexcept { return image_; }

    // On the relation path that the configuration describes.
    bool IsConfigured() const noexcept { return configured_; }
    void SetConfigured(bool configured) noexcept { configured_ = configured; }

    std::vector<AttribSelItem>& GetItems() noexcept { return items_; }
    const std::vector<AttribSelItem>& GetItems() const noexcept { return items_; }
    Children& GetChildren() noexcept { return children_; }

    // These give null for what does not exist. Case counts in an item's name, but not in a child's key.
    AttribSelItem* FindItem(std::wstring_view name);
    AttribSelNode* FindChild(const hv::vek::String& key);
    AttribSelItem* FindItemByPath(std::wstring_view path);

    // Of this node's own items.
    std::size_t CountSelected() const;

    // The rest works on the whole subtree: a node before its children, the children in key order.
    void SelectPaths(const std::vector<hv::vek::String>& paths);
    void ClearSubtreeSelection();
    void SetAvailableByPaths(const std::vector<hv::vek::String>& paths);
    void SetAllAvailable(bool available);
    void CollectSelectedPaths(const hv::vek::String& prefix, std::vector<hv::vek::String>& paths) const;
    // Appends the nodes below this one.
    void CollectNodes(std::vector<AttribSelNode*>& nodes);

private:
    hv::vek::String name_;
    hv::vek::String displayName_;
    int level_;
    int image_;
    std::vector<AttribSelItem> items_;
    Children children_;
    bool configured_ = false;
};

}  // namespace gorq
