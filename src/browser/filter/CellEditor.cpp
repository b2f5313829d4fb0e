/*
 * Runs one edit of a list cell at a time as a small state machine. Begin places the control over
 * the cell and enters Editing; losing the focus to anything but the control's own popup leads to
 * End, which reports to the owner. The closing and moving keys therefore only hand the focus back
 * to the list.
 */
#include "browser/filter/CellEditor.h"

#include <utility>

#include "kit/ui/KeyState.h"

namespace gorq {

void CellEditor::Begin(HWND list, const RECT& cell, const std::wstring& text) {
    if (!Handle()) {
        kit::WindowParams params = Describe();
        params.parent = list;
        params.rect = RectOver(cell);
        SetFont(reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
        if (!Create(params)) return;
    }
    Move(RectOver(cell));
    // Must precede Focus: in Idle, WM_SETFOCUS sends the focus straight back to the list.
    state_ = State::Editing;
    Load(text);
    Show(true);
    Focus();
    OnBegin();
}

void CellEditor::End() {
    // Idle comes first because hiding the control can take its focus and lead here again; the
    // second call then returns without a second report.
    const State state = std::exchange(state_, State::Idle);
    if (state == State::Idle) return;
    const std::optional<std::wstring> text = state == State::Editing ? Read() : std::nullopt;
    Show(false);
    owner_.OnEndLabelEdit(text);
}

bool CellEditor::OnKeyDown(WPARAM key) {
    if (key == VK_RETURN || key == VK_ESCAPE) {
        // Set before the focus moves, so that End finds Cancelled and reports no text.
        if (key == VK_ESCAPE && state_ == State::Editing) state_ = State::Cancelled;
        FocusList();
        return true;
    }
    if (key != VK_TAB && !LeavesCell(key)) return false;
    if (key == VK_TAB) key = kit::IsKeyDown(VK_SHIFT) ? VK_UP : VK_DOWN;
    // Ends the edit, so the owner has the text before it is told to move.
    FocusList();
    owner_.OnMoveKey(key);
    return true;
}

LRESULT CellEditor::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            return Default(message, wParam, lParam) | DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            if (OnKeyDown(wParam)) return 0;
            break;
        case WM_CHAR:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_TAB) return 0;
            break;
        case WM_SETFOCUS:
            if (state_ != State::Idle) break;
            FocusList();  // A dialog that becomes active again gives the focus to whichever control had it.
            return 0;
        case WM_KILLFOCUS:
            Default(message, wParam, lParam);
            if (!IsOwnPopup(reinterpret_cast<HWND>(wParam))) End();
            return 0;
        case WM_DESTROY:
            state_ = State::Idle;
            break;
        default:
            break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace gorq
