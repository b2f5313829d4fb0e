#pragma once

#include <functional>

#include "kit/ui/Window.h"

namespace gorq {

class CMyListCtrl;

// One pane of a filter frame: a list with a button above it that extends and reduces it.
class CExpandableListView final : public kit::Window {
public:
    // Empty for a list that is always complete; the pane has no button then.
    struct Expansion {
        std::function<bool()> isExtended;
        std::function<void()> toggle;
    };

    // The list stays the caller's; the pane creates its window.
    CExpandableListView(CMyListCtrl& list, Expansion expansion)
        : list_(list), button_(std::move(expansion)) {}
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
        explicit Button(Expansion expansion) : expansion_(std::move(expansion)) {}
        void CreateIfNeeded(HWND parent);

    protected:
        // Reflected, since the dialog sends the command for the Enter key to itself and not to the pane.
        bool OnReflectedCommand(UINT code) override;

    private:
        void ShowState() const;

        Expansion expansion_;
    };

    CMyListCtrl& list_;
    Button button_;
    int buttonHeight_ = 0;
};

}  // namespace gorq
