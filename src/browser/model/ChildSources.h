#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "browser/model/BrowserNode.h"
#include "data/access/QueryResults.h"

namespace gorq {

class CDataBaseIF;
class ITNBConfig;

// Where some of a node's children come from: an entity, or an attribute of the node's instance.
struct ChildSource {
    Quellbase::ToInstDa* element = nullptr;
    NodeKind kind = NodeKind::None;  // Entity, Reference or the attribute's type.
    int index = 1;
    hv::vek::String name;  // As the store writes it, since every block that is read names it.
    Quellbase::ToEntityDa* entity = nullptr;
    // Has a node of its own, which holds the instances. Otherwise they are children of the node itself.
    bool meta = false;

    bool HasInstances() const { return kind == NodeKind::Entity || kind == NodeKind::Reference; }
};

// The sources of a node's children. They are shared, so that a memo hands them out without a copy.
using ChildSourceList = std::shared_ptr<const std::vector<ChildSource>>;

// What configuration and store say about the children of a node. It reads, and changes no node. The model
// owns it.
class ChildSources {
public:
    // While one lives, what the configuration says of the children and labels of instance nodes is asked once
    // for each element and entity, so that loading many nodes of one kind asks only once. Neither
    // configuration nor store may change meanwhile. They nest.
    class Memo {
    public:
        explicit Memo(const ChildSources& sources);
        ~Memo();
        Memo(const Memo&) = delete;
        Memo& operator=(const Memo&) = delete;

    private:
        const ChildSources& sources_;
        bool outermost_;
    };

    ChildSources(const CDataBaseIF& dataBase, ITNBConfig& config) : dataBase_(dataBase), config_(config) {}

    // A group is its own source. More nodes and attribute nodes have none.
    ChildSourceList Of(const BrowserNode& parent) const;
    // The source that a more node continues.
    ChildSource OfMoreNode(const BrowserNode& more) const;
    // Whether the source's first block is read together with the children of its parent.
    bool IsReadWithParent(const ChildSource& source) const;

    // How many instances are asked for at a time; CDataBaseIF::kAll without a limit.
    int BlockSize() const;
    InstanceBlock ReadBlock(const BrowserNode& parent, const ChildSource& source, int start) const;
    // The values of the element's representing attribute, or else the instances' names.
    std::vector<std::wstring> LabelsOf(Quellbase::ToInstDa* element,
                                       std::span<const InstanceEntry> entries) const;
    std::wstring LabelOf(Quellbase::ToInstDa* element, Quellbase::ToInstDa* instance) const;

    // What the configuration lets the user do with instances of the entity that the element shows.
    struct Permissions {
        bool markable = false;
        bool selectable = false;
    };
    Permissions PermissionsOf(Quellbase::ToInstDa* element, const hv::vek::String& entityName) const;

    // The group or attribute node of a source, yet to be created.
    BrowserNode DraftMetaNode(const BrowserNode& parent, const ChildSource& source) const;
    // By the present mark type.
    bool IsMarkable(const BrowserNode& node) const;

private:
    std::vector<ChildSource> SourcesOf(const BrowserNode& parent) const;
    std::vector<ChildSource> OfRoot() const;
    std::vector<ChildSource> OfInstance(const BrowserNode& parent) const;
    std::vector<ChildSource> OfBrowseChildren(const BrowserNode& parent) const;
    std::vector<ChildSource> OfAllAttributes(const BrowserNode& parent) const;
    std::wstring FormatAttributeType(Quellbase::ToInstDa* instance, const hv::vek::String& attribute) const;

    hv::vek::String RepresentedBy(Quellbase::ToInstDa* element) const;

    struct Memos {
        std::map<std::pair<const Quellbase::ToInstDa*, const Quellbase::ToEntityDa*>, ChildSourceList>
            sources;
        std::map<const Quellbase::ToInstDa*, hv::vek::String> representedBy;
        // By element, then by entity name.
        std::map<const Quellbase::ToInstDa*, std::map<std::wstring, Permissions, std::less<>>> permissions;
    };

    const CDataBaseIF& dataBase_;
    ITNBConfig& config_;
    mutable std::optional<Memos> memo_;
};

}  // namespace gorq
