/*
 * Plays a user at the browser control: each action picks a place or a command by the scene's dice
 * and sends the messages, or makes the calls, that a user's input would lead to. In the trees,
 * Aim() finds a row that suits the action and copies what is known of it into a Target, which
 * Click() then presses. Where the result can be foretold, the action stores a check in
 * scene.outcome before it acts, since events may reach the host during the act. The table at the
 * end gives each action its weight and what it must leave alone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "abuse/walk/Scene.h"
#include "browser/ResourceIds.h"
#include "browser/lists/ResourceIds.h"
#include "browser/menu/CMenuPointCore.h"
#include "data/exchange/CTransportDataCollCore.h"
#include "kit/ui/Geometry.h"
#include "support/MessagePump.h"
#include "support/WindowSearch.h"

namespace gorq::test {
namespace {

// Each coordinate is packed into 16 bits. -1 becomes 0xFFFF, which reads back as -1 when the
// receiver takes the halves as signed.
LPARAM ToParam(POINT point) {
    return MAKELPARAM(point.x, point.y);
}

// The trees

// Whether the item is expanded in the tree, and its record.
using ItemTest = std::function<bool(bool, const ItemState&)>;

// Where the user is about to click.
struct Target {
    HWND window;
    POINT point;
    // The node, label and record are copies taken before the click, so the checks can still tell
    // what the item was like when the click has changed it.
    NodeId node;
    std::wstring label;
    ItemState record;
};

CInstTree& AnyTree(Scene& scene) {
    // The lower tree is used about one time in three, and only if the browser can be split.
    const bool lower = scene.dice.OneIn(3) && scene.browser->IsCanSplit();
    return scene.browser->Trees().Tree(lower ? Component::LowerTree : Component::UpperTree);
}

// Scrolls to one of the rows that pass the test. Nothing when there is none, or that part is out of sight.
std::optional<Target> Aim(Scene& scene, RECT kit::RowLayout::*part, const ItemTest& test) {
    const CInstTree& tree = AnyTree(scene);
    const CTreeController& trees = scene.browser->Trees();
    std::vector<int> rows;
    // Runs until AtRow() gives null past the last row. These are the rows on show, so nothing
    // below a collapsed item is aimed at.
    for (int row = 0; const kit::TreeItem* item = tree.Items().AtRow(row); ++row) {
        if (test(tree.Items().IsExpanded(*item), *trees.FindItemState(ToNode(item->key))))
            rows.push_back(row);
    }
    if (rows.empty()) return std::nullopt;
    const int row = scene.dice.OneOf(rows);
    const kit::ItemKey item = tree.Items().AtRow(row)->key;
    // Scroll first: the layout read on the next line depends on where the row is.
    tree.Send(LVM_ENSUREVISIBLE, row);
    const POINT point = kit::Center(tree.LayoutOf(item).*part);
    const kit::TreeHit hit = tree.HitTest(point);
    // Asks the tree what is really at that point. If the part is scrolled sideways out of view or
    // the window is too small, the hit is another item, another column or nothing, and the action
    // is dropped.
    if (hit.item != item || hit.column != 0) return std::nullopt;
    return Target{tree.Handle(), point, ToNode(item),
                  std::wstring(trees.TextOf(ToNode(item), CInstTree::kLabelColumn)),
                  *trees.FindItemState(ToNode(item))};
}

bool AnyItem(bool /*expanded*/, const ItemState& /*record*/) {
    return true;
}

// Does nothing without a target, so callers can pass on what Aim() gives. It works with a window
// handle and copied values alone, so it can carry on if an event ends the control between two
// messages.
void Click(const std::optional<Target>& target, WPARAM keys = 0, int times = 1) {
    if (!target) return;
    // A press elsewhere keeps the clock from deciding whether this is a double click.
    SendMessageW(target->window, WM_LBUTTONDOWN, MK_LBUTTON, ToParam({-1, -1}));
    for (; times > 0; --times) {
        SendMessageW(target->window, WM_LBUTTONDOWN, keys | MK_LBUTTON, ToParam(target->point));
        // Without MK_LBUTTON, as the flags tell the state after the release.
        SendMessageW(target->window, WM_LBUTTONUP, keys, ToParam(target->point));
    }
}

void Expand(Scene& scene) {
    // The button is there to open an item, so only closed items with children qualify.
    Click(Aim(scene, &kit::RowLayout::button,
              [](bool expanded, const ItemState& record) { return record.hasChildren && !expanded; }));
}

void Collapse(Scene& scene) {
    Click(Aim(scene, &kit::RowLayout::button, [](bool expanded, const ItemState&) { return expanded; }));
}

void Continue(Scene& scene) {
    Click(Aim(scene, &kit::RowLayout::image, [](bool, const ItemState& record) { return record.more; }));
}

void MarkInTree(Scene& scene) {
    const auto target = Aim(scene, &kit::RowLayout::stateImage, [](const auto&, const auto& record) {
        return record.markState != MarkState::None;
    });
    if (!target) return;
    // With single marks, one of the other selected instances may be the last to get it.
    const Key key = KeyOfLabel(target->label);
    // Without a key the item's twins could not be found again, so nothing is foretold for it.
    if (!key.empty() && (scene.browser->IsMultipleSelection() || !target->record.selected)) {
        scene.outcome = [key, was = target->record.markState == MarkState::Marked](const Sight& sight) {
            for (const Sight::Item& item : sight.trees.front()) {
                // An instance can be in the tree many times, and every one of its items must have
                // changed. If it was Marked, none may be Marked now; if it was not, all must be.
                Require(KeyOfLabel(item.label) != key || (item.mark == MarkState::Marked) != was,
                        "the mark has not changed", key);
            }
        };
    }
    Click(target);
}

void Select(Scene& scene) {
    // One time in five, items that cannot be selected are clicked too, but not those that
    // Continue() is for.
    const bool anything = scene.dice.OneIn(5);
    const auto target = Aim(scene, &kit::RowLayout::image, [&](const auto&, const auto& record) {
        return record.selectable || (anything && !record.more);
    });
    if (!target) return;
    const WPARAM keys = scene.dice.OneOf({0, MK_CONTROL, MK_CONTROL, MK_SHIFT, MK_SHIFT | MK_CONTROL});
    // Only a plain click has a result that does not depend on the earlier selection. It leaves the
    // instance highlighted wherever it appears, or nothing at all if the item is not selectable.
    if (keys == 0) {
        scene.outcome = [selectable = target->record.selectable, label = target->label](const Sight& sight) {
            for (const Sight::Item& item : sight.trees.front()) {
                const bool isTwin = selectable && KeyOfLabel(item.label) == KeyOfLabel(label);
                Require(item.highlighted == isTwin, "wrong highlight after a click", item.label);
            }
        };
    }
    Click(target, keys);
}

// Two presses in a row at one point. Sent messages are not turned into WM_LBUTTONDBLCLK by the
// system, so the tree has to recognise the pair itself.
void DoubleClick(Scene& scene) {
    Click(Aim(scene, &kit::RowLayout::image, [](const auto&, const auto& record) { return !record.more; }), 0,
          2);
}

// The drag is announced, but does not begin, as the real button is up.
void Drag(Scene& scene) {
    const auto target = Aim(scene, &kit::RowLayout::image, AnyItem);
    if (!target) return;
    SendMessageW(target->window, WM_LBUTTONDOWN, MK_LBUTTON, ToParam({-1, -1}));
    SendMessageW(target->window, WM_LBUTTONDOWN, MK_LBUTTON, ToParam(target->point));
    // Moves 30 pixels with the button flag set, well over the usual drag threshold of a few
    // pixels.
    SendMessageW(target->window, WM_MOUSEMOVE, MK_LBUTTON, ToParam({target->point.x + 30, target->point.y}));
    SendMessageW(target->window, WM_LBUTTONUP, 0, ToParam({-1, -1}));
}

void Drop(Scene& scene) {
    const auto target = Aim(scene, &kit::RowLayout::image, AnyItem);
    if (!target) return;
    // OLE keeps the registered drop target of a window under this property. Holding a reference
    // lets the three calls below finish even if the window goes away meanwhile.
    const kit::ComPtr<IDropTarget> receiver =
        static_cast<IDropTarget*>(GetPropW(target->window, L"OleDropTargetInterface"));
    const auto data = CTransportDataCollCore().CreateDataObject();
    // IDropTarget expects screen coordinates, while the target's point is relative to its window.
    const POINT point = kit::MapPoint(target->window, nullptr, target->point);
    DWORD effect = DROPEFFECT_COPY;
    receiver->DragEnter(data.Get(), MK_LBUTTON, {point.x, point.y}, &effect);
    receiver->DragOver(MK_LBUTTON, {point.x, point.y}, &effect);
    // No key flags here, as a drop happens when the button is let go. The effect carries over from
    // call to call, as each may change it.
    receiver->Drop(data.Get(), 0, {point.x, point.y}, &effect);
}

void PressKeyInTree(Scene& scene) {
    // Keys listed twice are twice as likely: down and space each come up two times in ten.
    AnyTree(scene).Send(WM_KEYDOWN, scene.dice.OneOf({VK_UP, VK_DOWN, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME,
                                                      VK_END, VK_NEXT, VK_SPACE, VK_SPACE}));
}

void UpdateBranch(Scene& scene) {
    // Holds the control while RefreshNode() runs, since an event in it may release the host's own
    // reference.
    const auto control = scene.Control();
    if (const auto target = Aim(scene, &kit::RowLayout::image, AnyItem))
        scene.browser->RefreshNode(target->node);
}

// The lists

CQuorbelList& AnyList(Scene& scene) {
    ListView& pane = scene.browser->Lists().Pane();
    return scene.dice.OneIn(2) ? pane.AttributeList() : pane.SearchList();
}

void MarkInList(Scene& scene) {
    const CQuorbelList& list = AnyList(scene);
    if (list.Rows().Count() == 0) return;
    const int row = scene.dice.Below(list.Rows().Count());
    // Must precede RowRect(), or the point could lie outside the visible part of the list.
    list.EnsureVisible(row);
    const RECT icon = list.RowRect(row, LVIR_ICON);
    // The mark box sits just left of the icon, so four pixels to the left of its edge lands on the
    // box, at half the icon's height.
    const POINT point = {icon.left - 4, kit::Center(icon).y};
    // Only a mark box, so that the step marks; ClickInList presses anywhere.
    if (const auto hit = list.HitTest(point); hit.OnStateImage() && list.StateImage(hit.row) != 0)
        list.Send(WM_LBUTTONDOWN, MK_LBUTTON, ToParam(point));
}

// Anywhere in the list, on rows or beside them, maybe dragging: the list takes presses itself, so none waits
// for the button to come up.
void ClickInList(Scene& scene, const CQuorbelList& list) {
    const RECT client = list.ClientRect();
    const auto anyPoint = [&] {
        // Adding 1 reaches one pixel past the edge and keeps the range from being empty when the
        // list has no area. The braces also fix the order of the two rolls, x before y.
        return POINT{scene.dice.Below(client.right + 1), scene.dice.Below(client.bottom + 1)};
    };
    const WPARAM keys = scene.dice.OneOf({WPARAM{0}, WPARAM{MK_CONTROL}, WPARAM{MK_SHIFT}});
    const POINT pressed = anyPoint();
    if (scene.dice.OneIn(4)) {
        list.Send(WM_RBUTTONDOWN, keys | MK_RBUTTON, ToParam(pressed));
        return;
    }
    list.Send(WM_LBUTTONDOWN, keys | MK_LBUTTON, ToParam(pressed));
    // Half the time the button comes up elsewhere, which makes the move before it a drag.
    const POINT released = scene.dice.OneIn(2) ? anyPoint() : pressed;
    list.Send(WM_MOUSEMOVE, keys | MK_LBUTTON, ToParam(released));
    list.Send(WM_LBUTTONUP, keys, ToParam(released));
}

void WorkInList(Scene& scene) {
    CQuorbelList& list = AnyList(scene);
    // From -1 to the last row: three rows give -1, 0, 1 or 2, and an empty list gives just -1. A
    // list view takes -1 to mean every row when a state is set.
    const int row = scene.dice.Below(list.Rows().Count() + 1) - 1;
    const std::function<void()> steps[] = {
        [&] { list.SetRowState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); },
        [&] {
            list.Send(WM_KEYDOWN, scene.dice.OneOf({VK_DOWN, VK_END, VK_SPACE, VK_SPACE}));
        },
        [&] { list.SortItems(scene.dice.Below(list.ColumnCount()), scene.dice.OneIn(2)); },
        [&] { ClickInList(scene, list); },
        [&] {
            list.Send(WM_CHAR, scene.dice.OneOf({L'r', L'R', L'x'}));
        },
    };
    scene.dice.OneOf(steps)();
}

// As after the dialog, which takes too long for most steps.
void Search(Scene& scene) {
    const auto control = scene.Control();
    const int limit = scene.dice.Below(6);
    // The expected hits come from the store's file, so they are foretold only while the browser
    // has read its latest content.
    if (!scene.storeIsAhead) {
        scene.outcome = [&scene, limit](const Sight& sight) {
            Keys expected = scene.store->AllKeys();
            std::erase_if(expected, [&](const Key& key) {
                // The opposite of the criterion below, id greater than limit. With a limit of 2,
                // Run:2 is dropped and Run:3 stays, provided that Run counts as the select type.
                return !IsOfType(key, sight.selectType) || IdOf(key) <= limit;
            });
            Require(KeysOf(sight.searchList) == expected, "wrong hits");
        };
    }
    Quellbase::ToFilterDa filter;
    filter.AddCriterion({L"id", Quellbase::OperatorDa::Greater, Quellbase::ToValueDa(std::int64_t{limit})});
    scene.browser->Filters().RunSearch(filter);
}

// As from the menu, without the message for an instance that has no place.
void ShowInTree(Scene& scene) {
    const auto control = scene.Control();
    const std::vector<RowKey> rows = AnyList(scene).Rows().Keys();
    if (rows.empty()) return;
    BrowserModel& model = scene.browser->Model();
    const BrowserNode& node = *model.FindNode(NodeId{scene.dice.OneOf(rows)});
    if (node.element) {
        // The key is copied now, because the node may be gone by the time the check runs. Looking
        // at the first tree is enough for either choice, as CheckConsistency() demands that both
        // trees are the same.
        scene.outcome = [key = KeyOfLabel(node.name)](const Sight& sight) {
            const Sight::Items& items = sight.trees.front();
            const auto isShown = [&](const Sight::Item& item) {
                return item.highlighted && KeyOfLabel(item.label) == key;
            };
            Require(std::any_of(items.begin(), items.end(), isShown), "not shown in the tree", key);
        };
    }
    // An instance without a place in the tree cannot be shown, so the expectation is withdrawn.
    if (!model.ShowNode(node.id, scene.dice.OneOf(kTrees))) scene.outcome = {};
}

void SwitchListingOfMarks(Scene& scene) {
    // Hands the command straight to its handler, with no menu and hence no modal loop.
    CMenuPointCore point(L"", ID_LIST_DISPLAY_SELECTED);
    scene.browser->Lists().OnMenuCommand(point, NodeId::None, Component::AttributeList);
}

// Menus and dialogs

// Chooses any entry of a context menu and ends the dialog that may follow. The host may act during both.
void UseMenu(Scene& scene) {
    const auto target = scene.dice.OneIn(2) ? Aim(scene, &kit::RowLayout::image, AnyItem) : std::nullopt;
    HWND window = target ? target->window : AnyList(scene).Handle();
    const POINT point = kit::MapPoint(window, nullptr, target ? target->point : POINT{60, 30});
    // The popup that was answered last. The script's step may run many times while the same popup
    // is up, and must answer it once; a dialog that follows a menu is another window and gets its
    // own answer.
    HWND answered = nullptr;
    const Script script({[&] {
        const std::vector<HWND> menus = VisiblePopups(kMenuClass);
        // Menus come first; a dialog is looked for only when no menu is up.
        const std::vector<HWND> popups = menus.empty() ? VisiblePopups(kDialogClass) : menus;
        if (popups.empty() || std::exchange(answered, popups.front()) == popups.front()) return false;
        if (scene.dice.OneIn(2)) scene.interrupt();
        if (menus.empty()) {
            // Posted, not sent, so that the popup's own modal loop handles them after this step
            // has returned. WM_CLOSE follows for a dialog that stays open after the button.
            PostMessageW(answered, WM_COMMAND, scene.dice.OneIn(3) ? IDCANCEL : IDOK, 0);
            PostMessageW(answered, WM_CLOSE, 0, 0);
        } else {
            // Below(9) gives 0 to 8, so the down key is pressed one to nine times.
            for (int down = scene.dice.Below(9); down >= 0; --down)
                PostMessageW(answered, WM_KEYDOWN, VK_DOWN, 0);
            // Return chooses the entry; Escape then closes a menu that is still open, such as
            // after a disabled entry.
            for (const wchar_t key : {L'\r', L'\x1b'}) PostMessageW(answered, WM_KEYDOWN, key, 0);
        }
        return false;
    }});
    // Returns only when the menu and any dialog are done, so the script must be in place before.
    // Its failures are thrown afterwards, outside the modal loop.
    SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), ToParam(point));
    script.ThrowFailure();
}

void CopyOrPaste(Scene& scene) {
    scene.browser->Send(WM_COMMAND, scene.dice.OneOf({ID_BROWSER_COPY, ID_BROWSER_PASTE}));
}

// The weights add up to 822, of which expand has 200. An action marked kNothing may change both
// marks and selection, as a random key, press or menu entry can do either.
constexpr Action kActions[] = {
    {"expand", 200, kBoth, Expand},
    {"collapse", 20, kBoth, Collapse},
    {"continue", 80, kMarks, Continue},
    {"mark in tree", 120, kSelection, MarkInTree},
    {"select", 110, kMarks, Select},
    {"double click", 20, kMarks, DoubleClick},
    {"drag", 6, kMarks, Drag},
    {"drop", 4, kBoth, Drop},
    {"key in tree", 60, kNothing, PressKeyInTree},
    {"update branch", 12, kBoth, UpdateBranch},
    {"mark in list", 50, kNothing, MarkInList},
    {"work in list", 40, kNothing, WorkInList},
    {"search", 25, kBoth, Search},
    {"show in tree", 60, kMarks, ShowInTree},
    {"switch listing of marks", 8, kBoth, SwitchListingOfMarks},
    {"use menu", 4, kNothing, UseMenu},
    {"copy or paste", 3, kBoth, CopyOrPaste},
};

}  // namespace

std::span<const Action> UserActions() {
    return kActions;
}

}  // namespace gorq::test
