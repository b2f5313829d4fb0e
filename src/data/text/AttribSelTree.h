#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/text/AttribSelNode.h"
#include "hv/vek/String.h"

namespace gorq {

// What an instance list can show as columns, and what it does show. The configuration builds the nodes, the
// list owns the tree. Without a root every operation does nothing or gives an empty result.
class AttribSelTree {
public:
    void SetRoot(std::unique_ptr<AttribSelNode> root) noexcept { root_ = std::move(root); }
    void Clear() noexcept { root_.reset(); }
    AttribSelNode* GetRoot() const noexcept { return root_.get(); }
    // The root first, and every node before its children.
    std::vector<AttribSelNode*> GetNodes() const;
    AttribSelItem* FindItemByPath(std::wstring_view path) const;

    std::vector<hv::vek::String> GetSelectedPaths() const;
    // The selected paths as one list text.
    hv::vek::String GetSelectedPathList() const;
    // Adds to the selection.
    void SelectPaths(const std::vector<hv::vek::String>& paths);
    void ClearSelection();

private:
    std::unique_ptr<AttribSelNode> root_;
};

}  // namespace gorq
