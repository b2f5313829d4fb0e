#pragma once

#include <array>

#include "kit/ui/Window.h"

namespace kit {

// Two panes with a bar between them that the user can drag. The proportion survives resizing, the hiding
// of a pane and the window itself. The panes belong to the caller, who creates their windows as children
// of the splitter: in an override of OnCreate, or later, followed by Layout.
class Splitter : public Window {
public:
    enum class Direction { SideBySide, Stacked };
    enum class Pane { First, Second };  // Left or upper, right or lower.

    static constexpr int kBarSize = 4;

    explicit Splitter(Direction direction) : direction_(direction) {}

    void SetPanes(Window* first, Window* second);
    // The other pane fills the splitter while one is hidden.
    void ShowPane(Pane pane, bool show);
    bool IsPaneShown(Pane pane) const { return SlotOf(pane).shown; }

    // The first pane's share of both panes, from 0 to 1; a half at first.
    double Ratio() const { return ratio_; }
    void SetRatio(double ratio);
    // Neither resizing nor dragging makes a pane shorter than this, as long as there is room for both.
    void SetLeastLengths(int first, int second);

    // In client coordinates; empty when hidden.
    RECT PaneRect(Pane pane) const;
    RECT BarRect() const;

    void Layout();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    // Passes the focus on to the first pane that is shown.
    void OnSetFocus() override;

private:
    struct Slot {
        Window* window = nullptr;
        bool shown = true;
    };

    const Slot& SlotOf(Pane pane) const { return slots_[static_cast<size_t>(pane)]; }
    bool IsSplit() const { return slots_[0].shown && slots_[1].shown; }
    int Along(POINT point) const { return direction_ == Direction::SideBySide ? point.x : point.y; }
    int Length() const;
    int SharedLength() const;
    int WithinLeastLengths(int barStart) const;
    int BarStart() const;
    RECT Span(int from, int to) const;
    void BeginDrag(POINT point);
    void DragTo(POINT point);

    Direction direction_;
    std::array<Slot, 2> slots_;
    double ratio_ = 0.5;
    std::array<int, 2> leastLengths_ = {};
    std::optional<int> grip_;  // While the bar is dragged: where within it the mouse holds it.
};

}  // namespace kit
