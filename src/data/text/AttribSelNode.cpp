#include "data/text/AttribSelNode.h"

#include <algorithm>
#include <utility>

#include "data/text/AttribPath.h"

namespace gorq {

using hv::vek::String;

AttribSelNode::AttribSelNode(String name, String displayName, int level, int image)
    : name_(std::move(name)), displayName_(std::move(displayName)), level_(level), image_(image) {}

String AttribSelNode::GetLabel() const {
    return displayName_.IsEmpty() ? name_ : name_ + L" (" + displayName_ + L")";
}

AttribSelItem* AttribSelNode::FindItem(std::wstring_view name) {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const AttribSelItem& item) { return item.GetName().View() == name; });
    return found == items_.end() ? nullptr : &*found;
}

AttribSelNode* AttribSelNode::FindChild(const String& key) {
    const auto found = children_.find(key);
    return found == children_.end() ? nullptr : found->second.get();
}

AttribSelItem* AttribSelNode::FindItemByPath(std::wstring_view path) {
    const AttribPath parsed(path);
    if (!parsed.HasRest()) return FindItem(parsed.GetRest());
    AttribSelNode* child = FindChild(parsed.GetHead());
    return child ? child->FindItemByPath(parsed.GetRest()) : nullptr;
}

std::size_t AttribSelNode::CountSelected() const {
    return std::count_if(items_.begin(), items_.end(),
                         [](const AttribSelItem& item) { return item.IsSelected(); });
}

void AttribSelNode::SelectPaths(const std::vector<String>& paths) {
    for (const String& path : paths) {
        if (AttribSelItem* item = FindItemByPath(path)) item->SetSelected(true);
    }
}

void AttribSelNode::ClearSubtreeSelection() {
    for (AttribSelItem& item : items_) item.SetSelected(false);
    for (const auto& [key, child] : children_) child->ClearSubtreeSelection();
}

void AttribSelNode::SetAvailableByPaths(const std::vector<String>& paths) {
    for (const String& path : paths) {
        if (AttribSelItem* item = FindItemByPath(path)) item->SetAvailable(true);
    }
}

void AttribSelNode::SetAllAvailable(bool available) {
    for (AttribSelItem& item : items_) item.SetAvailable(available);
    for (const auto& [key, child] : children_) child->SetAllAvailable(available);
}

void AttribSelNode::CollectSelectedPaths(const String& prefix, std::vector<String>& paths) const {
    for (const AttribSelItem& item : items_) {
        if (item.IsSelected()) paths.push_back(prefix + EscapePathElement(item.GetName()));
    }
    for (const auto& [key, child] : children_) {
        child->CollectSelectedPaths(prefix + EscapePathElement(key) + L".", paths);
    }
}

void AttribSelNode::CollectNodes(std::vector<AttribSelNode*>& nodes) {
    for (const auto& [key, child] : children_) {
        nodes.push_back(child.get());
        child->CollectNodes(nodes);
    }
}

}  // namespace gorq
