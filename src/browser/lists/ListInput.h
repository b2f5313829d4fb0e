#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "browser/lists/ListRows.h"
#include "kit/ui/RowInput.h"

namespace gorq {

class ToListCtrl;

// Turns the mouse and the keyboard into changes of the selection and the focus that a list holds in its rows,
// as the platform's list view would make them. The list view itself never walks the rows to change them.
class ListInput {
public:
    explicit ListInput(ToListCtrl& list) : list_(list) {}

    // True when the message is dealt with.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // In client coordinates, while the user drags a rectangle over the rows that it selects.
    std::optional<RECT> MarqueeRect() const;

private:
    // Points are relative to the top left corner of the first row, so that they stay on their rows when the
    // list scrolls.
    struct Marquee {
        POINT from = {};
        POINT to = {};
        POINT pointer = {};        // In client coordinates, where the rectangle is dragged.
        std::vector<RowKey> kept;  // Selected before.
        bool shown = false;
        bool scrolling = false;

        RECT Area() const;
    };

    void OnButtonDown(POINT point, WPARAM keys);
    void OnButtonUp(POINT point);
    void OnSecondButtonDown(POINT point, WPARAM keys);
    bool OnKeyDown(UINT key);
    void StartMarquee(POINT point, bool adding);
    void DragMarquee(POINT point);
    void EndMarquee();
    // While the pointer is above or below the rows, the list scrolls and the rectangle grows with it.
    void ScrollMarquee(bool scroll);
    void OnScrollTimer();
    // Rows to scroll towards the pointer: negative upwards, 0 while the pointer is beside the rows.
    int ScrollTowardsPointer() const;
    POINT FromFirstRow(POINT point) const;
    void OnCharacter(wchar_t character);

    // The row whose cell the point is on, where a click selects.
    std::optional<int> RowAt(POINT point, bool anyCell = false) const;
    bool IsMultipleSelection() const;
    // Moves the focus there and selects as told. A row that is selected alone or toggled becomes the anchor,
    // unless `keepAnchor` is set.
    void GoTo(int row, kit::Selecting selecting, bool keepAnchor = false);
    // As a click beside the rows does; the change is reported.
    void DeselectAll();

    ToListCtrl& list_;
    // A press on a selected row leaves the others selected until it is released.
    struct Press {
        RowKey row = 0;
        POINT point = {};
    };
    std::optional<Press> pressed_;
    std::optional<Marquee> marquee_;
    kit::TypeAhead typeAhead_;
    bool skipCharacter_ = false;
};

}  // namespace gorq
