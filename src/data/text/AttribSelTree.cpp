#include "data/text/AttribSelTree.h"

#include "data/text/AttribPath.h"

namespace gorq {

using hv::vek::String;

std::vector<AttribSelNode*> AttribSelTree::GetNodes() const {
    if (!root_) return {};
    std::vector<AttribSelNode*> nodes{root_.get()};
    root_->CollectNodes(nodes);
    return nodes;
}

AttribSelItem* AttribSelTree::FindItemByPath(std::wstring_view path) const {
    return root_ ? root_->FindItemByPath(path) : nullptr;
}

std::vector<String> AttribSelTree::GetSelectedPaths() const {
    std::vector<String> paths;
    if (root_) root_->CollectSelectedPaths({}, paths);
    return paths;
}

String AttribSelTree::GetSelectedPathList() const {
    return JoinEscapedList(GetSelectedPaths());
}

void AttribSelTree::SelectPaths(const std::vector<String>& paths) {
    if (root_) root_->SelectPaths(paths);
}

void AttribSelTree::ClearSelection() {
    if (root_) root_->ClearSubtreeSelection();
}

}  // namespace gorq
