#pragma once

#include <vector>

#include "kit/ui/Dialog.h"

namespace kit {

// A dialog whose controls follow its border. It cannot be made smaller than its template.
class ResizableDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    // What a control does along one axis when the dialog grows.
    enum class Follow { Fixed, Move, Stretch };

    // Takes the dialog's present size as its smallest. Call it first, then Anchor the controls.
    bool OnInitDialog() override;
    // Makes a control follow from where it is now, which must be its place at the smallest size.
    void Anchor(int id, Follow horizontal, Follow vertical);
    // Moves and sizes the dialog, but not below its smallest size, and into the work area of the monitor
    // that shows the most of it.
    void Place(const RECT& rect) const;

    void OnSize(int width, int height) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct AnchoredItem {
        int id;
        RECT rect;
        Follow horizontal;
        Follow vertical;
    };

    SIZE smallestWindow_ = {};
    SIZE smallestClient_ = {};
    std::vector<AnchoredItem> items_;
};

}  // namespace kit
