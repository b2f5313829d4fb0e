#include "browser/tree/CInstTree.h"

#include <algorithm>
#include <utility>

#include "browser/model/BrowserModel.h"
#include "browser/tree/CTreeController.h"
#include "browser/tree/ColumnWidths.h"
#include "browser/tree/ResourceIds.h"
#include "browser/tree/TreeMenu.h"
#include "data/access/ResourceIds.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

DWORD KeyState() {
    return static_cast<DWORD>(kit::GetKeyStateMask());
}

}  // namespace

CInstTree::CInstTree(CTreeController& controller, Component component)
    : controller_(controller), component_(component) {
    SetColumns({{kLabelColumn, kit::LoadText(IDS_NO_DATA_SOURCE)}});
}

void CInstTree::ShowColumn(ColumnId id, bool show) {
    std::vector<Column> columns = Columns();
    const auto place =
        std::find_if(columns.begin(), columns.end(), [id](const Column& column) { return column.id >= id; });
    if (show == (place != columns.end() && place->id == id)) return;
    if (show) {
        columns.insert(place, {id, kit::LoadText(id == kTypeColumn ? IDS_TREE_TYPE : IDS_TREE_VALUE)});
    } else {
        columns.erase(place);
    }
    SetColumns(std::move(columns));
    DistributeColumnWidths();
}

void CInstTree::DistributeColumnWidths() {
    SetColumnWidths(SpreadColumnWidths(Columns().size(), clientWidth_));
}

void CInstTree::OnSize(int width, int height) {
    TreeList::OnSize(width, height);
    FitColumns();
}

void CInstTree::OnClientWidth(int width) {
    FitColumns(width);
}

void CInstTree::FitColumns() {
    FitColumns(ClientRect().right);
}

void CInstTree::FitColumns(int width) {
    // A window that is being created or is squeezed shut says nothing about the widths that the user wants.
    if (width <= 0 || width == clientWidth_) return;
    const int previous = std::exchange(clientWidth_, width);
    SetColumnWidths(previous == 0 ? SpreadColumnWidths(Columns().size(), width)
                                  : FitColumnWidths(ColumnWidths(), previous, width));
}

void CInstTree::OnColumnResized() {
    if (kit::IsKeyDown(VK_CONTROL)) controller_.SetColumnWidths(ColumnWidths());
}

kit::ItemLook CInstTree::LookOf(kit::ItemKey item) const {
    const std::optional<ItemState> look = controller_.FindItemState(ToNode(item));
    if (!look) return {};
    return {look->icon, look->more ? 0 : static_cast<int>(look->markState), look->hasChildren};
}

std::wstring_view CInstTree::TextOf(kit::ItemKey item, int columnId) const {
    return controller_.TextOf(ToNode(item), static_cast<ColumnId>(columnId));
}

bool CInstTree::OnExpanding(kit::ItemKey item) {
    // That key asks a tree to expand everything, which here would read the whole store.
    if (kit::IsKeyDown(VK_MULTIPLY)) return false;
    if (Items().ChildrenOf(item).empty()) controller_.OnItemExpanding(ToNode(item));
    return true;
}

void CInstTree::OnCaretMoved(kit::ItemKey item) {
    current_ = ToNode(item);
    if (controller_.IsShown(component_))
        controller_.Model().NotifySelection(current_, KeyState(), component_);
}

void CInstTree::OnSelectionChanged(kit::ItemKey item, bool adding) {
    current_ = ToNode(item);
    controller_.CollectSelection(component_, adding, Items().IsSelected(item) ? NodeId::None : ToNode(item));
}

void CInstTree::OnClick(const kit::TreeHit& hit) {
    current_ = ToNode(hit.ItemProper());
    if (hit.part == kit::HitPart::StateImage) {
        controller_.OnItemActivate(component_, current_);
    } else if (hit.IsOnImageOrLabel()) {
        controller_.ExpandMore(current_);
    }
}

bool CInstTree::OnDoubleClick(const kit::TreeHit& hit) {
    current_ = ToNode(hit.ItemProper());
    return controller_.Model().Owner().NotifyDoubleClick(current_);
}

void CInstTree::OnBeginDrag(kit::ItemKey item) {
    const kit::UniqueImageList image = CreateDragImage(item);
    controller_.Host().StartDragDrop(image.get(), Component::UpperTree);  // Drags report this for both trees.
}

LRESULT CInstTree::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // Columns that shrank only afterwards would flash a scroll bar.
            if (LOWORD(lParam) < clientWidth_) FitColumns();
            return TreeList::HandleMessage(message, wParam, lParam);
        case WM_KEYDOWN:
            OnKeyDown(wParam, lParam);
            return 0;
        case WM_CONTEXTMENU:
            OnContextMenu(kit::PointFromParam(lParam));
            return 0;
        default:
            return TreeList::HandleMessage(message, wParam, lParam);
    }
}

void CInstTree::OnKeyDown(WPARAM key, LPARAM flags) {
    const NodeId node = ToNode(Items().Caret());
    const bool shown = controller_.IsShown(component_);
    const DWORD keyState = KeyState();
    TreeList::HandleMessage(WM_KEYDOWN, key, flags);
    if (key == VK_SPACE) OnSpace(node);
    // Every key reaches the owner: on a more item, or where there is no item, it names no element.
    if (shown)
        controller_.Model().Owner().NotifyKeyPressed(node, static_cast<short>(key), keyState, component_);
}

void CInstTree::OnSpace(NodeId node) {
    const std::optional<ItemState> look = controller_.FindItemState(node);
    if (look && look->selectable && !Items().IsSelected(ToItem(node))) {
        if (!IsMultipleSelection()) ClearSelection();
        SetSelected(ToItem(node), true);
        controller_.CollectSelection(component_, false, NodeId::None);
    }
    controller_.OnItemActivate(component_, node);
}

void CInstTree::OnContextMenu(POINT position) {
    if (!controller_.Model().GetConfig().IsContextMenuEnabled() || !controller_.IsShown(component_)) return;
    if (position.x == -1 && position.y == -1) {
        if (Items().RowOf(ToItem(current_)) < 0) current_ = ToNode(Items().Caret());
        position = KeyboardMenuPosition();
    } else {
        current_ = ToNode(HitTest(kit::MapPoint(nullptr, Handle(), position)).ItemProper());
    }
    TreeMenu(controller_, *this, current_).Run(position);
}

POINT CInstTree::KeyboardMenuPosition() const {
    const RECT label = LayoutOf(ToItem(current_)).label;
    POINT position = {};
    if (IsRectEmpty(&label)) {
        GetCursorPos(&position);
        return position;
    }
    // The item may be scrolled out of sight; its menu must not be.
    const RECT client = ClientRect();
    position = {std::clamp(label.left, 0L, client.right), std::clamp(label.bottom, 0L, client.bottom)};
    return kit::MapPoint(Handle(), nullptr, position);
}

}  // namespace gorq
