/*
 * Shows the entities as rows and lets the dialog refuse a change of row. A new selection arrives
 * as LVN_ITEMCHANGING, AllowChange passes its row to SelectEntity, and currentRow_ moves only if
 * the answer is yes. After a refusal a posted message selects the old row again, once the control
 * has finished its own change. Fill replaces the rows and makes its first selection along the same
 * path.
 */
#include "browser/filter/CFilterEntityList.h"

#include "browser/filter/ResourceIds.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/Module.h"
#include "kit/ui/RedrawLock.h"

namespace gorq {
namespace {

constexpr UINT kReselectMessage = WM_APP;

// Use adds one to the base image: a listed entity gets 10 or 11, another one 6 or 7.
int StateImageOf(const EntityRow& row) {
    constexpr int kPlainEntity = 6;
    constexpr int kListedEntity = 10;
    return (row.listed ? kListedEntity : kPlainEntity) + (row.inUse ? 1 : 0);
}

}  // namespace

bool CFilterEntityList::CreateList(HWND parent, const RECT& rect) {
    if (!Create(parent, rect, kListId, LVS_SINGLESEL | LVS_SHOWSELALWAYS)) return false;
    AddColumn({kit::LoadText(IDS_OBJECT_TYPES), kit::Width(rect)});
    return true;
}

void CFilterEntityList::Fill(const std::vector<EntityRow>& rows, int current) {
    {
        const kit::RedrawLock lock(Handle());
        // If this still held 2, going to the new row 2 would pass as no change, and SelectEntity
        // would not be asked to load it.
        currentRow_ = kNone;
        DeleteAllRows();
        for (const EntityRow& row : rows)
            AddRow({row.text, row.image, StateImageOf(row), row.indent, RowCount()});
    }
    if (!rows.empty()) GoToRow(current);
}

void CFilterEntityList::UpdateCurrentRow(const EntityRow& row) const {
    if (currentRow_ != kNone) SetStateImage(currentRow_, StateImageOf(row));
}

bool CFilterEntityList::AllowChange(const NMLISTVIEW& change) {
    if (!(change.uChanged & LVIF_STATE) || !((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
        return true;
    // The control lets go of the old row before it asks about the new one.
    PostMessageW(Handle(), kReselectMessage, 0, 0);
    if (!(change.uNewState & LVIS_SELECTED) || change.iItem == kNone || change.iItem == currentRow_)
        return true;
    if (!CallBack().SelectEntity(change.iItem)) return false;
    currentRow_ = change.iItem;
    return true;
}

std::optional<LRESULT> CFilterEntityList::OnReflectedNotify(NMHDR& header) {
    // Header clicks are not handed to the base class, so they cannot sort the rows out of the
    // order by which the dialog finds its entities.
    if (header.code != LVN_ITEMCHANGING) return std::nullopt;
    return !AllowChange(reinterpret_cast<const NMLISTVIEW&>(header));
}

LRESULT CFilterEntityList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The control would take the focus last, away from the row that makes the dialog refuse.
            Focus();
            if (const int row = HitTest(kit::PointFromParam(lParam)).row; row != kNone) GoToRow(row);
            return 0;
        case kReselectMessage:
            if (currentRow_ != kNone && !IsSelected(currentRow_)) GoToRow(currentRow_);
            return 0;
        default:
            return CMyListCtrl::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace gorq
