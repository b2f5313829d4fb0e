#pragma once

#include <string>
#include <vector>

#include "kit/ui/Handles.h"
#include "kit/ui/Window.h"

namespace kit {

// A row of tabs above pages, of which one shows; its label is bold. The tabs survive the window. The pages
// belong to the caller, who creates their windows as children of this one: in an override of OnCreate that
// first calls this class's.
class Tabs : public Window {
public:
    ~Tabs() override { Destroy(); }

    // Appends a tab unless the page has one. An only tab is the active one.
    void AddTab(Window& page, std::wstring label);
    // Hides the page. When it was the active one, its neighbour takes over.
    void RemoveTab(Window& page);
    // Does nothing for a page without a tab.
    void Activate(Window& page);

    void SetFont(HFONT font) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate() override;
    void OnSize(int width, int height) override;
    void OnSetFocus() override;
    std::optional<LRESULT> OnNotify(NMHDR& header) override;

private:
    struct Tab {
        Window* page;
        std::wstring label;
    };

    int IndexOf(const Window* page) const;
    HFONT LabelFont() const;
    void ApplyFont();
    void FillStrip();
    void Layout();
    void DrawLabel(const DRAWITEMSTRUCT& item) const;

    std::vector<Tab> tabs_;
    Window* active_ = nullptr;
    UniqueFont boldFont_;
    Window strip_;
};

}  // namespace kit
