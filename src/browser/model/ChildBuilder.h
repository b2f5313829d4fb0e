#pragma once

#include <span>
#include <string>

#include "browser/model/ChildSources.h"

namespace gorq {

class Marking;
class NodePool;
class NodeRemover;
class NodeStore;
class ViewUpdates;

// Makes nodes and puts them below their parents. It never calls the owner, who is told of the blocks
// beforehand. The model owns it.
class ChildBuilder {
public:
    ChildBuilder(const ChildSources& sources, const CDataBaseIF& dataBase, ITNBConfig& config,
                 NodeStore& nodes, ViewUpdates& views, Marking& marking, NodeRemover& remover)
        : sources_(sources),
          dataBase_(dataBase),
          config_(config),
          nodes_(nodes),
          views_(views),
          marking_(marking),
          remover_(remover) {}

    void BuildRoot();
    // Reads the node's children from the start. Those that it already has stay if they are still there.
    void BuildChildren(BrowserNode& parent);
    // Replaces a more node by the next block, merging the instances that were inserted ahead of it.
    void LoadMore(BrowserNode& more);
    // Inserts one instance ahead of its block, with a more node that leads to its siblings.
    BrowserNode& InsertInstance(BrowserNode& parent, const ChildSource& source,
                                Quellbase::ToInstDa* instance);
    void AddSearchHits(const std::wstring& entityName, std::span<const InstanceEntry> hits);
    // Reads the labels of the instances that only the lists show again.
    void RenameLooseNodes();

private:
    BrowserNode& AppendMetaNode(BrowserNode& parent, const ChildSource& source, NodePool& old);
    void AppendBlock(BrowserNode& parent, const ChildSource& source, int start, NodePool& old);
    void AppendMoreNode(BrowserNode& parent, const ChildSource& source, int index, std::wstring typeText,
                        NodePool& old);
    BrowserNode& AppendInstanceNode(BrowserNode& parent, BrowserNode draft, NodePool& old);
    void AppendPlaceholders(BrowserNode& parent);
    void Rename(BrowserNode& node, std::wstring name);
    BrowserNode DraftInstanceNode(Quellbase::ToInstDa* element, const hv::vek::String& entityName) const;

    const ChildSources& sources_;
    const CDataBaseIF& dataBase_;
    ITNBConfig& config_;
    NodeStore& nodes_;
    ViewUpdates& views_;
    Marking& marking_;
    NodeRemover& remover_;
};

}  // namespace gorq
