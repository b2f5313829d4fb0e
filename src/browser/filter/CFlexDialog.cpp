/*
 * Runs the common life of the dialogs with a filter frame. OnInitDialog sets the anchors, creates
 * the frame over its placeholder, lets the derived class fill it through SetUp and only then
 * restores the stored placement. From then on the frame follows the placeholder on every resize.
 * OK and Cancel both store the placement before they end the dialog.
 */
#include "browser/filter/CFlexDialog.h"

#include <stdexcept>

#include "browser/filter/CFilterFrameWnd.h"
#include "browser/filter/ResourceIds.h"
#include "data/config/AppProfile.h"
#include "kit/ui/Placement.h"

namespace gorq {

bool CFlexDialog::OnInitDialog() {
    ResizableDialog::OnInitDialog();
    Anchor(IDOK, Follow::Move, Follow::Fixed);
    Anchor(IDCANCEL, Follow::Move, Follow::Fixed);
    Anchor(IDC_FRAME_PLACEHOLDER, Follow::Stretch, Follow::Stretch);
    Anchor(IDC_FRAME_HELP, Follow::Move, Follow::Move);
    if (!Frame().CreateOver(Item(IDC_FRAME_PLACEHOLDER)))
        throw std::runtime_error("cannot create the filter frame");
    SetUp();
    // This comes after SetUp, so the controls anchored there also follow the change to the stored
    // size.
    RestoreWindowPlacement();
    return true;
}

void CFlexDialog::RestoreWindowPlacement() const {
    // The default of -1 stands for a missing entry, and the dialog then keeps the place it was
    // created with.
    const kit::Placement stored = kit::Placement::Read(AppProfile(profileSection_), -1);
    if (stored.x >= 0 && stored.y >= 0) Place(stored.RectFor(ScreenRect()));
}

void CFlexDialog::SaveWindowPlacement() const {
    kit::Profile profile = AppProfile(profileSection_);
    kit::Placement::Write(profile, ScreenRect());
}

void CFlexDialog::OnOK() {
    SaveWindowPlacement();
    End(IDOK);
}

void CFlexDialog::OnCancel() {
    SaveWindowPlacement();
    End(IDCANCEL);
}

bool CFlexDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_FRAME_HELP) return ResizableDialog::OnCommand(id, code, control);
    OnHelp();
    return true;
}

void CFlexDialog::OnSize(int width, int height) {
    ResizableDialog::OnSize(width, height);
    // The frame has no anchor of its own. The base class must have moved the placeholder before
    // its rectangle is read here.
    Frame().Move(ItemRect(IDC_FRAME_PLACEHOLDER));
    Invalidate();  // A group box that has grown leaves its old border behind.
}

LRESULT CFlexDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_ERASEBKGND) return ResizableDialog::HandleMessage(message, wParam, lParam);
    // The frame would flicker. The dialog cannot clip all its children, as group boxes paint no background.
    auto* dc = reinterpret_cast<HDC>(wParam);
    const RECT frame = ItemRect(IDC_FRAME_PLACEHOLDER);
    const int saved = SaveDC(dc);
    // Only the background around the frame is erased. RestoreDC then lifts the exclusion, as the
    // device context belongs to the sender of the message.
    ExcludeClipRect(dc, frame.left, frame.top, frame.right, frame.bottom);
    const LRESULT erased = Default(message, wParam, lParam);
    RestoreDC(dc, saved);
    return erased;
}

}  // namespace gorq
