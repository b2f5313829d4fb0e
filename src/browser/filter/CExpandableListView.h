#pragma once

#include <optional>

#include "browser/filter/CFilterFrameWndCallBack.h"
#include "kit/ui/Window.h"

namespace gorq {

class CMyListCtrl;

// One pane of a filter frame: a list with a button above it that extends and reduces it.
class CExpandableListView final : public kit::Window {
public:
    using Pane = CFilterFrameWndCallBack::Pane;

    // The list stays the caller's; the pane creates its window. Its button tells the owner which pane it
    // belongs to; without a pane, the list is always complete and there is no button.
    CExpandableListView(CMyListCtrl& list, CFilterFrameWndCallBack& owner, std::optional<Pane> pane)
        : list_(list), button_(owner, pane) {}
    ~CExpandableListView() override { Destroy(); }

    bool CreatePane(HWND parent, const RECT& rect, HFONT font);
    // The outer width below which the button could no longer show its text.
    int LeastWidth() const;

protected:
    void OnSize(int width, int height) override;
    void OnSetFocus() override;

private:
    class Button final : public kit::Window {
    public:
        Button(CFilterFrameWndCallBack& owner, std::optional<Pane> pane) : owner_(owner), pane_(pane) {}
        void CreateIfNeeded(HWND parent);

    protected:
        // Reflected, since the dialog sends the command for the Enter key to itself and not to the pane.
        bool OnReflectedCommand(UINT code) override;

    private:
        void ShowState() const;

        CFilterFrameWndCallBack& owner_;
        std::optional<Pane> pane_;
    };

    CMyListCtrl& list_;
    Button button_;
    int buttonHeight_ = 0;
};

}  // namespace gorq
