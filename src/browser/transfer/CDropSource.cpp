#include "browser/transfer/CDropSource.h"

#include <utility>

namespace gorq {
namespace {

constexpr POINT kHotSpot = {8, 8};

POINT CursorPosition() {
    POINT position = {};
    GetCursorPos(&position);
    return position;
}

}  // namespace

CDropSource::CDropSource(HIMAGELIST dragImage)
    : imageShown_(dragImage && ImageList_BeginDrag(dragImage, 0, kHotSpot.x, kHotSpot.y)) {
    if (!imageShown_) return;
    const POINT cursor = CursorPosition();
    ImageList_DragEnter(nullptr, cursor.x, cursor.y);
}

STDMETHODIMP CDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    const bool cancelled = escapePressed || (keyState & MK_RBUTTON);
    if (!cancelled && (keyState & MK_LBUTTON)) return S_OK;
    // Before the target gets the drop, which may paint or open a dialog.
    EndImage();
    return cancelled ? DRAGDROP_S_CANCEL : DRAGDROP_S_DROP;
}

STDMETHODIMP CDropSource::GiveFeedback(DWORD /*effect*/) {
    if (imageShown_) {
        const POINT cursor = CursorPosition();
        ImageList_DragMove(cursor.x, cursor.y);
    }
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

void CDropSource::EndImage() {
    if (!std::exchange(imageShown_, false)) return;
    ImageList_DragLeave(nullptr);
    ImageList_EndDrag();
}

}  // namespace gorq
