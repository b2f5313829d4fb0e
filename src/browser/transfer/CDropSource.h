#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "kit/ole/ComObject.h"

namespace gorq {

// The source of one drag with the left button. From its construction to the drop or the cancellation it
// moves a drag image with the cursor.
class CDropSource final : public kit::ComObject<IDropSource> {
public:
    // The image list stays the caller's; null shows no image.
    explicit CDropSource(HIMAGELIST dragImage);
    ~CDropSource() override { EndImage(); }

    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    STDMETHODIMP GiveFeedback(DWORD effect) override;

private:
    void EndImage();

    bool imageShown_;
};

}  // namespace gorq
