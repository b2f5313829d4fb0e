#include "kit/ui/TreeListInput.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "kit/ui/Geometry.h"
#include "kit/ui/KeyState.h"
#include "kit/ui/TreeList.h"

namespace kit {
namespace {

DWORD MessageTime() {
    return static_cast<DWORD>(GetMessageTime());
}

bool Selects(const TreeHit& hit) {
    return hit.IsOnImageOrLabel() || hit.part == HitPart::OtherColumn;
}

}  // namespace

bool TreeListInput::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown(PointFromParam(lParam), wParam);
            return true;
        case WM_MOUSEMOVE:
            OnMouseMove(PointFromParam(lParam), wParam);
            return true;
        case WM_LBUTTONUP:
            OnButtonUp(PointFromParam(lParam));
            return true;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            tree_.Focus();
            return true;
        case WM_RBUTTONUP:
            DefWindowProcW(tree_.Handle(), message, wParam, lParam);  // Asks for the context menu.
            return true;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<UINT>(wParam));
            return true;
        case WM_CHAR:
            OnCharacter(static_cast<wchar_t>(wParam));
            return true;
        case WM_CAPTURECHANGED:
        case WM_DESTROY:
            held_.reset();
            return false;
        default:
            return false;
    }
}

void TreeListInput::OnButtonDown(POINT point, WPARAM keys) {
    LetGo();  // A press whose release never came must not be completed by this one's.
    Press press = {tree_.HitTest(point), point, MessageTime()};
    const TreeHit hit = press.hit;
    const bool hadFocus = GetFocus() == tree_.Handle();
    tree_.Focus();
    if (CompletesDoubleClick(press)) {
        previous_.reset();
        OnSecondButtonDown(press);
        return;
    }
    previous_ = press;
    if (hit.part == HitPart::Button) tree_.Toggle(hit.item);
    if (hit.part == HitPart::StateImage) Hold(press);
    if (!Selects(hit)) return;

    Selecting selecting = SelectingFor(keys & MK_SHIFT, keys & MK_CONTROL, Selecting::Toggle);
    if (tree_.Items().IsSelected(hit.item) && !(keys & MK_SHIFT)) std::swap(selecting, press.onRelease);
    Hold(press);
    // Coming back from another window counts as a move, even to the same item.
    if (!hadFocus && tree_.Items().Caret() == hit.item) tree_.OnCaretMoved(hit.item);
    GoTo(hit.item, selecting);
}

// The platform's own double clicks will not do: the first click may have gone to the tip, or it may have
// replaced the item.
bool TreeListInput::CompletesDoubleClick(const Press& press) const {
    return previous_ && previous_->hit.item == press.hit.item &&
           press.time - previous_->time <= GetDoubleClickTime() &&
           IsNear(previous_->point, press.point, SM_CXDOUBLECLK, SM_CYDOUBLECLK);
}

void TreeListInput::OnSecondButtonDown(const Press& press) {
    const TreeHit& hit = press.hit;
    if (!tree_.OnDoubleClick(hit)) return;
    if (hit.part == HitPart::StateImage) {
        tree_.OnClick(hit);
    } else if (hit.part == HitPart::Button || Selects(hit)) {
        tree_.Toggle(hit.item);
    }
}

void TreeListInput::Hold(const Press& press) {
    SetCapture(tree_.Handle());
    held_ = press;
}

std::optional<TreeListInput::Press> TreeListInput::LetGo() {
    const std::optional<Press> press = std::exchange(held_, std::nullopt);
    if (press && GetCapture() == tree_.Handle()) ReleaseCapture();
    return press;
}

void TreeListInput::OnMouseMove(POINT point, WPARAM keys) {
    if (!held_) {
        tree_.UpdateTip(point);
    } else if (!(keys & MK_LBUTTON)) {
        LetGo();
    } else if (tree_.dragEnabled_ && Selects(held_->hit) &&
               !IsNear(held_->point, point, SM_CXDRAG, SM_CYDRAG)) {
        const ItemKey item = held_->hit.item;
        LetGo();
        previous_.reset();
        if (tree_.Items().Contains(item)) tree_.OnBeginDrag(item);
    }
}

void TreeListInput::OnButtonUp(POINT point) {
    const std::optional<Press> press = LetGo();
    if (!press) return;
    const TreeHit hit = tree_.HitTest(point);
    // The press may have scrolled its item away from under a mouse that has not moved.
    const bool inPlace = IsNear(press->point, point, SM_CXDRAG, SM_CYDRAG) ||
                         (hit.item == press->hit.item && hit.part == press->hit.part);
    if (!inPlace) return;
    Select(press->hit.item, press->onRelease);
    if (tree_.Items().Contains(press->hit.item)) tree_.OnClick(press->hit);
}

void TreeListInput::OnKeyDown(UINT key) {
    const TreeItems& items = tree_.Items();
    const ItemKey caret = items.Caret();
    skipCharacter_ = key == VK_ADD || key == VK_SUBTRACT || key == VK_MULTIPLY || key == VK_SPACE;
    if (key == VK_RIGHT || key == VK_ADD) {
        if (!items.IsExpanded(caret)) tree_.Toggle(caret);
    } else if (key == VK_SUBTRACT || (key == VK_LEFT && items.IsExpanded(caret))) {
        if (items.IsExpanded(caret)) tree_.Toggle(caret);
    } else if (const std::optional<int> row = TargetRow(key); row && items.RowCount() > 0) {
        typeAhead_.Clear();
        GoTo(items.AtRow(std::clamp(*row, 0, items.RowCount() - 1))->key,
             SelectingFor(IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL), Selecting::Nothing));
    }
}

std::optional<int> TreeListInput::TargetRow(UINT key) const {
    const TreeItems& items = tree_.Items();
    const int row = items.RowOf(items.Caret());
    if (key != VK_LEFT && key != VK_BACK)
        return RowAfterKey(key, row, items.RowCount(), tree_.TopRow(), tree_.RowsPerPage());
    const TreeItem* item = items.AtRow(row);
    if (!item || item->level == 0) return std::nullopt;
    return items.RowOf(item->parent->key);
}

void TreeListInput::OnCharacter(wchar_t character) {
    if (std::exchange(skipCharacter_, false)) return;
    const std::optional<TypeAhead::Search> search = typeAhead_.Type(character);
    if (!search) return;
    const ItemKey found =
        FindByPrefix(search->prefix, search->FirstRow(tree_.Items().RowOf(tree_.Items().Caret())));
    if (found != kNoItem) GoTo(found, Selecting::Only);
}

ItemKey TreeListInput::FindByPrefix(std::wstring_view prefix, int firstRow) const {
    const TreeItems& items = tree_.Items();
    for (int offset = 0; offset < items.RowCount(); ++offset) {
        const ItemKey item = items.AtRow((firstRow + offset) % items.RowCount())->key;
        if (StartsWithIgnoringCase(tree_.CellText(item, 0), prefix)) return item;
    }
    return kNoItem;
}

Selecting TreeListInput::SelectingFor(bool shift, bool control, Selecting withControl) const {
    return kit::SelectingFor(tree_.IsMultipleSelection(), shift, control, withControl);
}

void TreeListInput::GoTo(ItemKey item, Selecting selecting) {
    const bool extends = selecting == Selecting::Range || selecting == Selecting::AddRange;
    if (!extends) {
        anchor_ = item;
    } else if (tree_.Items().RowOf(anchor_) < 0) {
        anchor_ = tree_.Items().Caret();
    }
    tree_.SetCaret(item);
    Select(item, selecting);
}

void TreeListInput::Select(ItemKey item, Selecting selecting) {
    TreeItems& items = tree_.items_;
    if (selecting == Selecting::Nothing || !items.Contains(item)) return;
    // The way was chosen before the caret moved, and whoever heard of that may have allowed one item since.
    if (!tree_.IsMultipleSelection() && selecting != Selecting::Only) {
        selecting = Selecting::Only;
        anchor_ = item;
    }
    const bool adds = selecting == Selecting::Toggle || selecting == Selecting::AddRange;
    if (!adds) items.ClearSelection();
    if (selecting == Selecting::Toggle || selecting == Selecting::Only) {
        items.SetSelected(item, !items.IsSelected(item));
    } else {
        items.SelectRange(anchor_, item);
    }
    tree_.Redraw();
    tree_.OnSelectionChanged(item, adds);
}

}  // namespace kit
