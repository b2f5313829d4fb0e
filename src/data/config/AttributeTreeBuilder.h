#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/config/ConfigValues.h"
#include "data/config/ITNBConfig.h"
#include "data/text/AttribSelNode.h"

namespace gorq {

// Builds one tree of the attributes that the instance lists can show: those of the listed entity and, through
// each scalar reference, those of its target, until a way returns to an entity that it has passed.
//
// The number of such ways grows with the factorial of the number of linked entities. So the ways that the
// configuration names are always built, and the others level by level until the tree has kMaxNodes nodes.
class AttributeTreeBuilder {
public:
    static constexpr std::size_t kMaxNodes = 5000;

    AttributeTreeBuilder(const ITNBConfig& config, const CDataBaseIF& dataBase,
                         const Quellbase::ToInstDa* listConfiguration);

    // Null when there is no entity to list.
    std::unique_ptr<AttribSelNode> Build() &&;

private:
    using String = hv::vek::String;
    using Entity = ITNBConfig::Entity;

    struct Origin {
        Entity* entity = nullptr;
        const AttribSelNode* parent = nullptr;
        bool expanded = false;
    };

    std::unique_ptr<AttribSelNode> BuildAttributeNode(Entity* entity, const String& relation,
                                                      const AttribSelNode* parent);
    const std::vector<AttribSelItem>& ListAttributeItems(Entity* entity);
    bool RepeatsAnAncestor(const Origin& origin) const;
    void AddReferenceNodes(AttribSelNode& node);
    void AddNodesAlong(AttribSelNode& root, const std::vector<String>& paths);
    void AddRemainingNodes(AttribSelNode& root);
    void MarkConfiguredPath(AttribSelNode& root);
    std::optional<std::vector<String>> GetAvailableAttributePaths() const;
    std::vector<String> ReadPaths(const String& attribute) const;

    const ITNBConfig& config_;
    const CDataBaseIF& dataBase_;
    ConfigValues values_;
    bool optionsReadable_;
    std::unordered_map<const AttribSelNode*, Origin> origins_;
    std::unordered_map<Entity*, std::vector<AttribSelItem>> items_;
};

}  // namespace gorq
