/*
 * Shows model nodes as rows keyed by node id, with the label in column 0 and a column for each
 * attribute selected in tree_. Texts, sort values and mark boxes are looked up by that key in the
 * model and the database. A change to the tree or the settings leads to a new column set, which
 * goes to ToListCtrl. HandleMessage sees clicks and keys before the control does and turns some of
 * them into mark changes, which go through the model.
 */
#include "browser/lists/CQuorbelList.h"

#include <utility>

#include "browser/filter/CAttribDialog.h"
#include "browser/lists/AttributeCells.h"
#include "browser/lists/CListController.h"
#include "browser/lists/ResourceIds.h"
#include "browser/menu/CMenuPointsCore.h"
#include "browser/menu/ContextMenu.h"
#include "browser/model/BrowserModel.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "data/text/AttribSelTree.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"
#include "kit/ui/Module.h"

namespace gorq {

CQuorbelList::CQuorbelList(CListController& controller, Component listType)
    : controller_(controller), listType_(listType), tree_(std::make_shared<AttribSelTree>()) {
    // The qualified name reaches the base's function, which the SetColumns of this class hides.
    // The heading stays blank until InitColumns, because a constructor cannot reach the GetCaption
    // of a derived class.
    ToListCtrl::SetColumns({ListColumn{}});
}

CQuorbelList::~CQuorbelList() {
    Destroy();
}

bool CQuorbelList::Create(HWND parent, UINT id) {
    return CreateList(parent, {}, id, LVS_EX_HEADERDRAGDROP);
}

BrowserModel& CQuorbelList::Model() const {
    return controller_.Model();
}

NodeId CQuorbelList::NodeAt(int row) const {
    const auto found = Rows().At(row);
    return found ? NodeId{found->key} : NodeId::None;
}

void CQuorbelList::AddInstances(std::span<const ItemDescriptor> items) {
    for (const ItemDescriptor& item : items) AppendRow({static_cast<RowKey>(item.node), item.icon});
}

void CQuorbelList::RemoveItems(std::span<const NodeId> nodes) {
    for (const NodeId node : nodes) RemoveRow(static_cast<RowKey>(node));
}

std::vector<std::wstring> CQuorbelList::CellTexts(int column, std::span<const RowKey> rows) const {
    if (column == 0) return Labels(rows);
    return AttributeCells(Model().GetDataBase(), ColumnAt(column).path, InstancesOf(rows));
}

std::vector<SortCell> CQuorbelList::SortCells(int column, std::span<const RowKey> rows) const {
    if (column == 0) return ToListCtrl::SortCells(column, rows);
    const ListColumn& shown = ColumnAt(column);
    return AttributeSortCells(Model().GetDataBase(), shown.path, InstancesOf(rows), shown.type);
}

std::vector<std::wstring> CQuorbelList::Labels(std::span<const RowKey> rows) const {
    std::vector<std::wstring> labels;
    labels.reserve(rows.size());
    for (const RowKey row : rows) {
        const BrowserNode* node = Model().FindNode(NodeId{row});
        // Results match the rows by position, so a missing node still takes an entry. For rows 7,
        // 8 and 9 with node 8 gone, the middle label is empty.
        labels.push_back(node ? node->name : std::wstring());
    }
    return labels;
}

std::vector<Quellbase::ToInstDa*> CQuorbelList::InstancesOf(std::span<const RowKey> rows) const {
    std::vector<Quellbase::ToInstDa*> instances;
    instances.reserve(rows.size());
    for (const RowKey row : rows) {
        const BrowserNode* node = Model().FindNode(NodeId{row});
        // Null holds the place of a missing node, to keep instances and rows in step.
        instances.push_back(node ? node->instance : nullptr);
    }
    return instances;
}

int CQuorbelList::StateImageOf(RowKey row) const {
    const BrowserNode* node = Model().FindNode(NodeId{row});
    // Image 0 means no box, so the mark states start at image 1: a state with the value 0 shows
    // image 1. A node that is missing or cannot be marked gets 0, and OnButtonDown then leaves the
    // click to the control.
    return node && node->markable ? static_cast<int>(node->markState) + 1 : 0;
}

void CQuorbelList::InitColumns() {
    // Widths still waiting belong to columns that are dropped here.
    pendingWidths_.reset();
    ToListCtrl::SetColumns({ListColumn{.title = GetCaption()}});
}

void CQuorbelList::SetAttributeTree(std::unique_ptr<AttribSelNode> root, bool keepSelection) {
    auto tree = std::make_shared<AttribSelTree>();
    tree->SetRoot(std::move(root));
    if (keepSelection) {
        // The new root may bring a selection of its own. It gives way to the paths selected in the
        // old tree, which is why tree_ is replaced only afterwards.
        tree->ClearSelection();
        tree->SelectPaths(tree_->GetSelectedPaths());
    }
    tree_ = std::move(tree);
    ToListCtrl::SetColumns(ColumnsOfSelection(Columns(), *tree_));
}

ListColumns CQuorbelList::GetColumns() {
    if (!pendingWidths_) return SettingsOf(Columns(), width_);
    // At this width pixels are thousandths, so the waiting widths come back as they were given.
    constexpr int kNominalWidth = 1000;
    // Works on a copy, so the shown columns do not change. A waiting width of 250 thousandths
    // becomes 250 pixels here, and SettingsOf makes 250 thousandths of it again.
    ColumnSet columns = Columns();
    ApplyWidths(columns, *pendingWidths_, kNominalWidth);
    return SettingsOf(columns, kNominalWidth);
}

void CQuorbelList::SetColumns(const ListColumns& settings) {
    // The selection comes first, as the columns are derived from it: the names select paths,
    // ColumnsOfSelection makes the columns, and ArrangeColumns puts them in the order of the
    // settings.
    tree_->ClearSelection();
    for (const ListColumns::Column& column : settings.columns) tree_->SelectPaths({column.name});
    ColumnSet columns = ColumnsOfSelection(Columns(), *tree_);
    ArrangeColumns(columns, settings, *tree_);
    // Widths are shares of the list's width, which a list that has never been shown does not know yet.
    if (width_ == 0) {
        pendingWidths_ = settings;
    } else {
        ApplyWidths(columns, settings, width_);
        pendingWidths_.reset();
    }
    ToListCtrl::SetColumns(std::move(columns));
}

void CQuorbelList::ApplyPendingWidths() {
    if (!pendingWidths_ || width_ == 0) return;
    ColumnSet columns = Columns();
    ApplyWidths(columns, *pendingWidths_, width_);
    // Cleared before the columns are set. Setting them may change the size of the client area and
    // lead back here through OnSize.
    pendingWidths_.reset();
    ToListCtrl::SetColumns(std::move(columns));
}

void CQuorbelList::OnSize(int /*width*/, int /*height*/) {
    // A width of 0 is not stored. So 0 in width_ means that the list has never had a width, and
    // later the last real one is kept.
    if (const int width = kit::Width(ScreenRect())) width_ = width;
    ApplyPendingWidths();
}

LRESULT CQuorbelList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool leftButton = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    // Brings the window's style up to date before the control acts on the input that could select
    // rows.
    if (leftButton || message == WM_KEYDOWN) SetSingleSelection(!Model().GetConfig().IsMultipleSelection());
    if (leftButton && OnButtonDown(kit::PointFromParam(lParam), message == WM_LBUTTONDBLCLK)) return 0;
    // Runs before the control moves the selection, so for an arrow key the owner hears of the row
    // that was selected until then. The control still gets the key.
    if (message == WM_KEYDOWN) OnKeyDown(wParam);
    return ToListCtrl::HandleMessage(message, wParam, lParam);
}

// The owner may change the mode inside any event, long before the window's style follows at the next input.
bool CQuorbelList::IsSingleSelection() const {
    return !Model().GetConfig().IsMultipleSelection();
}

// The control does not get a click on a mark box, as it would change the selection that the click is for. The
// second press of a double click changes only the row that the first one changed: when that row left the
// list, another one has moved under the pointer.
bool CQuorbelList::OnButtonDown(POINT point, bool secondPress) {
    // Each left press uses up the remembered row. If the first press marks row 5 and it stays, the
    // second finds 5 again and unmarks it. If row 6 has moved up in its place, the second press is
    // swallowed and nothing changes.
    const std::optional<RowKey> toggled = std::exchange(toggledRow_, std::nullopt);
    const Hit hit = HitTest(point);
    const std::optional<ListRows::Row> row = Rows().At(hit.row);
    if (!row || !hit.OnStateImage() || StateImage(hit.row) == 0) return false;
    if (secondPress && toggled && *toggled != row->key) return true;
    // The control does not see this press and so cannot take the focus itself.
    Focus();
    ToggleMark(hit.row);
    // The key comes from the copy made before the toggle, since marking may have taken the row out
    // of the list.
    toggledRow_ = row->key;
    return true;
}

void CQuorbelList::OnKeyDown(WPARAM key) {
    const int row = FirstSelectedRow();
    if (row == kNone) return;
    // Taken before the toggle, which may remove the row, so that the owner is still told of the
    // right node.
    const NodeId node = NodeAt(row);
    if (key == VK_SPACE) ToggleMark(row);
    Model().Owner().NotifyKeyPressed(node, static_cast<short>(key), kit::GetKeyStateMask(), listType_);
}

// A selected row takes all selected rows with it.
void CQuorbelList::ToggleMark(int row) {
    const BrowserNode* node = Model().FindNode(NodeAt(row));
    if (!node) return;
    // Row numbers are turned into ids first, because the mark change may remove or move rows. An
    // unselected row changes alone.
    std::vector<NodeId> nodes;
    for (const int affected : IsSelected(row) ? SelectedRows() : std::vector{row})
        nodes.push_back(NodeAt(affected));
    // The given row decides for all: if it is marked and two other selected rows are not, all
    // three end up unmarked.
    Model().SetMarkState(nodes, node->IsMarked() ? MarkState::Unmarked : MarkState::Marked);
}

void CQuorbelList::OnRowFocused(RowKey row, int keyState) {
    Model().NotifySelection(NodeId{row}, keyState, listType_);
}

void CQuorbelList::OnContextMenu(std::optional<RowKey> row, POINT position) {
    // The id is fixed when the menu opens, so a command still means this node if the rows move
    // meanwhile.
    const NodeId node = row ? NodeId{*row} : NodeId::None;
    ShowContextMenu(*this, position,
                    {.prepare =
                         [&](CMenuPointsCore& points) {
                             if (Model().GetConfig().GetSelectType() != kNoEntityType) {
                                 points.AddPoint(kit::LoadText(IDS_ATTRIBUTES), ID_LIST_ATTRIBUTES)
                                     ->SetEnabled(Model().GetDataBase().GetStructure() != nullptr);
                             }
                             return controller_.BuildContextMenu(points, node, listType_);
                         },
                     .run =
                         [&](CMenuPointCore& chosen) {
                             if (chosen.GetId() == ID_LIST_ATTRIBUTES) {
                                 ChooseAttributes();
                             } else {
                                 controller_.OnMenuCommand(chosen, node, listType_);
                             }
                         }});
}

void CQuorbelList::ChooseAttributes() {
    // Keeps this tree alive while the dialog uses its nodes, even if SetAttributeTree replaces
    // tree_ meanwhile.
    const std::shared_ptr<AttribSelTree> tree = tree_;
    const std::vector<hv::vek::String> before = tree->GetSelectedPaths();
    CAttribDialog dialog(kit::LoadText(IDS_CHOOSE_ATTRIBUTES) + GetCaption(), tree->GetNodes(),
                         {SmallImages(), StateImages()},
                         [this](unsigned context) { controller_.OnHelp(context); });
    if (dialog.DoModal(Handle()) != IDOK) {
        // The dialog works on the tree's own nodes, so any other ending than OK has to put the
        // earlier selection back.
        tree->ClearSelection();
        tree->SelectPaths(before);
    }
    // Columns that are made anew lose the place to which the user has scrolled.
    const ColumnSet columns = ColumnsOfSelection(Columns(), *tree_);
    if (columns != Columns()) ToListCtrl::SetColumns(columns);
}

}  // namespace gorq
