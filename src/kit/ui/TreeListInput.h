#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "kit/ui/RowInput.h"
#include "kit/ui/TreeItems.h"

namespace kit {

class TreeList;

enum class HitPart { None, Indent, Button, StateImage, Image, Label, RightOfLabel, OtherColumn };

// What lies at a point of a tree.
struct TreeHit {
    ItemKey item = kNoItem;
    HitPart part = HitPart::None;
    int column = -1;

    bool IsOnImageOrLabel() const { return part == HitPart::Image || part == HitPart::Label; }
    // The item when the point is on its state image, image or label.
    ItemKey ItemProper() const { return IsOnImageOrLabel() || part == HitPart::StateImage ? item : kNoItem; }
};

// Turns the mouse and the keyboard into changes of a TreeList, which owns it.
class TreeListInput {
public:
    explicit TreeListInput(TreeList& tree) : tree_(tree) {}

    // True when the message is dealt with.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Press {
        TreeHit hit;
        POINT point = {};
        DWORD time = 0;
        // A press within the selection changes it only on release, as it may be the start of a drag.
        Selecting onRelease = Selecting::Nothing;
    };

    void OnButtonDown(POINT point, WPARAM keys);
    void OnSecondButtonDown(const Press& press);
    void OnMouseMove(POINT point, WPARAM keys);
    void OnButtonUp(POINT point);
    bool CompletesDoubleClick(const Press& press) const;
    void Hold(const Press& press);
    std::optional<Press> LetGo();

    void OnKeyDown(UINT key);
    std::optional<int> TargetRow(UINT key) const;
    void OnCharacter(wchar_t character);
    ItemKey FindByPrefix(std::wstring_view prefix, int firstRow) const;

    Selecting SelectingFor(bool shift, bool control, Selecting withControl) const;
    void GoTo(ItemKey item, Selecting selecting);
    void Select(ItemKey item, Selecting selecting);

    TreeList& tree_;
    ItemKey anchor_ = kNoItem;  // Where a range starts.
    std::optional<Press> held_;
    std::optional<Press> previous_;
    TypeAhead typeAhead_;
    bool skipCharacter_ = false;
};

}  // namespace kit
