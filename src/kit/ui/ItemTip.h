#pragma once

#include <string>
#include <string_view>

#include "kit/ui/Window.h"

namespace kit {

// Shows the whole of a text over the place where its owner has cut it off. The mouse acts through the tip
// on the owner, which decides when to show it; the tip hides itself once the mouse has left the owner or
// the owner's program takes no input.
class ItemTip : public Window {
public:
    explicit ItemTip(const Window& owner) : owner_(owner) {}
    ~ItemTip() override { Destroy(); }

    // `rect` is what the text needs, in the owner's client coordinates.
    void ShowTip(std::wstring_view text, const RECT& rect, HFONT font);
    void HideTip() { Destroy(); }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LPARAM MapToOwner(LPARAM position) const;
    bool IsWanted() const;
    void WatchMouseLeave() const;
    void Paint() const;

    const Window& owner_;
    RECT rect_ = {};
};

}  // namespace kit
