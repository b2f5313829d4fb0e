/*
 * Lists the nodes on the left and the attributes of the current node on the right. Choosing a row
 * arrives in SelectEntity, which sets current_; a changed check box arrives in RefreshEntityRow,
 * which describes that node's row again. The vector listed_ maps rows to nodes, so it must be
 * rebuilt together with the rows.
 */
#include "browser/filter/CAttribDialog.h"

#include <algorithm>

#include "browser/filter/ResourceIds.h"
#include "data/text/AttribSelNode.h"

namespace gorq {
namespace {

// One such node is enough to open the dialog with the extended list, so that no selected attribute
// starts out hidden.
bool IsUsedBesideConfiguredPath(const AttribSelNode* node) {
    return !node->IsConfigured() && node->CountSelected() > 0;
}

EntityRow Describe(const AttribSelNode& node) {
    return {std::wstring(node.GetLabel()), node.GetImage(), node.GetLevel(), node.IsRoot(),
            node.CountSelected() > 0};
}

}  // namespace

// entityListExtended_ is worked out from the member nodes_, as the parameter has been moved from
// by then; nodes_ must stay declared before it.
CAttribDialog::CAttribDialog(std::wstring title, std::vector<AttribSelNode*> nodes, DialogImages images,
                             HelpHandler showHelp)
    : CFlexDialog(IDD_ATTRIBUTES, L"AttribDlg"),
      title_(std::move(title)),
      nodes_(std::move(nodes)),
      showHelp_(std::move(showHelp)),
      entityListExtended_(std::any_of(nodes_.begin(), nodes_.end(), IsUsedBesideConfiguredPath)),
      frame_(*this, nodeList_, attributeList_, CFilterFrameWnd::RightList::Complete) {
    nodeList_.SetSmallImages(images.nodes);
    nodeList_.SetStateImages(images.states);
    attributeList_.SetStateImages(images.states);
}

void CAttribDialog::SetUp() {
    SetText(title_);
    FillNodeList();
}

void CAttribDialog::OnHelp() {
    constexpr unsigned kHelpContext = 10106;
    showHelp_(kHelpContext);
}

// Stays on the current node if that is still listed, else goes to the root.
void CAttribDialog::FillNodeList() {
    listed_.clear();
    std::vector<EntityRow> rows;
    int currentRow = 0;
    for (AttribSelNode* node : nodes_) {
        if (!entityListExtended_ && !node->IsConfigured()) continue;
        // Given a configured root, an unconfigured node and then the current node, the row is 1 in
        // the reduced list and 2 in the extended one.
        if (node == current_) currentRow = static_cast<int>(rows.size());
        listed_.push_back(node);
        rows.push_back(Describe(*node));
    }
    nodeList_.Fill(rows, currentRow);
}

// Only the node list has a button.
bool CAttribDialog::IsExtended(Pane /*pane*/) const {
    return entityListExtended_;
}

void CAttribDialog::ToggleExtended(Pane /*pane*/) {
    entityListExtended_ = !entityListExtended_;
    FillNodeList();
}

bool CAttribDialog::SelectEntity(int row) {
    current_ = listed_.at(static_cast<std::size_t>(row));
    attributeList_.ShowItems(*current_);
    return true;
}

void CAttribDialog::RefreshEntityRow() {
    // current_ is null until SelectEntity has run, but until then the attribute list has no rows
    // to toggle either.
    nodeList_.UpdateCurrentRow(Describe(*current_));
}

}  // namespace gorq
