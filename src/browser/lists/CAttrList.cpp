/*
 * Lets one tooltip window serve all cells of the list. Mouse messages pass through FollowMouse
 * before the base class handles them; it keeps hovered_ at the cell under the pointer and moves
 * the tool's rectangle there. When the tip asks for its text, OnNotify builds it from hovered_, so
 * the rectangle and hovered_ have to change together.
 */
#include "browser/lists/CAttrList.h"

#include <iterator>

#include "browser/model/BrowserModel.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Geometry.h"

namespace gorq {

std::wstring CAttrList::GetCaption() const {
    return Model().GetConfig().GetAttributeListCaption();
}

std::wstring CAttrList::GetToolTipText(int row, int column) const {
    // An empty text means no tip: column 0 has no path, and a hit outside the rows has no row.
    if (!Rows().At(row) || column <= 0 || column >= ColumnCount()) return {};
    return ColumnAt(column).path + L" = " + CellText(row, column);
}

bool CAttrList::OnCreate() {
    CQuorbelList::OnCreate();
    hovered_ = {};
    tip_.Create(
        {.parent = Handle(), .className = TOOLTIPS_CLASSW, .style = WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP});
    TTTOOLINFOW tool = Tool();
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    tip_.Send(TTM_ADDTOOLW, 0, &tool);
    return true;
}

// The tip belongs to the host's top-level window, which would keep it.
void CAttrList::OnDestroy() {
    tip_.Destroy();
    CQuorbelList::OnDestroy();
}

TTTOOLINFOW CAttrList::Tool() const {
    return {.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = Handle(), .uId = 1};
}

LRESULT CAttrList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) FollowMouse(message, wParam, lParam);
    return CQuorbelList::HandleMessage(message, wParam, lParam);
}

// The one tool moves to the cell under the mouse. The tip first sees the mouse leave the old cell, so that
// it starts afresh for the new one.
void CAttrList::FollowMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG event = {.hwnd = Handle(), .message = message, .wParam = wParam, .lParam = lParam};
    // Only a move is hit-tested. WM_MOUSEWHEEL, for one, carries screen coordinates, which would
    // name a wrong cell.
    const Hit hit = message == WM_MOUSEMOVE ? HitTest(kit::PointFromParam(lParam)) : hovered_;
    if (hit.row != hovered_.row || hit.column != hovered_.column) {
        hovered_ = hit;
        TTTOOLINFOW tool = Tool();
        tip_.Send(TTM_NEWTOOLRECTW, 0, &tool);
        tip_.Send(TTM_RELAYEVENT, 0, &event);
        // For column 0 or no cell the rectangle stays empty, so no tip comes up there.
        if (hit.column > 0) tool.rect = CellRect(hit.row, hit.column);
        tip_.Send(TTM_NEWTOOLRECTW, 0, &tool);
    }
    tip_.Send(TTM_RELAYEVENT, 0, &event);
}

std::optional<LRESULT> CAttrList::OnNotify(NMHDR& header) {
    if (header.hwndFrom != tip_.Handle() || header.code != TTN_GETDISPINFOW) return std::nullopt;
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    // szText holds 80 characters, so a longer text is cut to 79 and the terminator.
    lstrcpynW(request.szText, GetToolTipText(hovered_.row, hovered_.column).c_str(),
              static_cast<int>(std::size(request.szText)));
    request.lpszText = request.szText;
    return 0;
}

}  // namespace gorq
