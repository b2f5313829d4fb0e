/*
 * Takes a snapshot of a browser control as user and host would see it, and throws when its parts
 * contradict each other, the store or the real windows. Look() fills a Sight from the trees, the
 * lists and the COM collections; the checks then work on that copy, except that CheckWindows()
 * also asks the windows. CheckConsistency() compares the two trees first, so that later checks
 * need to read only the first. Instances that can no longer be named travel as empty keys:
 * CheckConsistency() makes allowance for them, while CheckAgainstStore() rejects them.
 */
#include "abuse/walk/Sight.h"

#include <GorqLib.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "binding/Exception.h"
#include "browser/CViewConnect.h"
#include "kit/ole/ComError.h"
#include "kit/ole/ComPtr.h"
#include "product/core/IEntityCatalog.h"
#include "product/core/INode.h"
#include "support/ListProbe.h"

namespace gorq::test {
namespace {

// What a list would tell its window, had it one.
struct ListSource : ToListCtrl {
    using ToListCtrl::CellTexts;
    using ToListCtrl::StateImageOf;
};

// Asks the list for the texts and images it would supply, so this works without a window. Naming
// the members through ListSource gives access to them, yet the pointers still belong to ToListCtrl
// and so apply to any such list.
Sight::Items ReadList(const ToListCtrl& list) {
    const std::vector<RowKey> rows = list.Rows().Keys();
    Sight::Items items;
    for (std::wstring& label : (list.*&ListSource::CellTexts)(0, rows)) {
        const int row = static_cast<int>(items.size());
        // The size of items is the index of the row being read, since labels and rows run in step.
        // Images 0 and 1 both become mark 0, image 2 becomes 1 and image 3 becomes 2.
        const int image = (list.*&ListSource::StateImageOf)(rows[items.size()]);
        items.push_back(
            {std::move(label), static_cast<MarkState>(std::max(image - 1, 0)), list.Rows().IsSelected(row)});
    }
    return items;
}

// Appends depth first, each item before its children, so comparing two results also compares the
// order of the items.
void ReadBranch(const kit::TreeList& tree, kit::ItemKey branch, const Key& parent, Sight::Items& items) {
    for (const kit::TreeItem* item : tree.Items().ChildrenOf(branch)) {
        const std::wstring_view label = tree.CellText(item->key, 0);
        const auto mark = static_cast<MarkState>(tree.LookOf(item->key).stateImage);
        items.push_back({std::wstring(label), mark, tree.Items().IsSelected(*item), parent});
        const Key key = KeyOfLabel(label);
        // An item that is no instance hands its own parent down. With Run:7 above a plain item
        // above Run:3, the parent of Run:3 is Run:7.
        ReadBranch(tree, item->key, key.empty() ? parent : key, items);
    }
}

// Gives the empty key when the element has no node to offer, or when the node throws on being
// asked for its name, as one that has vanished may.
Key ReadKey(ITNBElement& element) {
    kit::ComPtr<IUnknown> instance;
    element.get_Instance(instance.GetAddressOf());
    const auto node = kit::Query<hv::orq::INode>(instance.Get());
    try {
        return node ? KeyOfLabel(node->GetValueText(L"name").View()) : Key();
    } catch (const hv::orq::Exception&) {
        return {};
    }
}

std::vector<Key> ReadCollection(IORQTreeNodeBrowser& control,
                                HRESULT (IORQTreeNodeBrowser::*property)(ITNBElements**)) {
    kit::ComPtr<ITNBElements> elements;
    long count = 0;
    kit::ThrowIfFailed((control.*property)(elements.GetAddressOf()));
    kit::ThrowIfFailed(elements->get_Count(&count));
    std::vector<Key> keys;
    // The collection counts from 1, so the last index is the count itself.
    for (long index = 1; index <= count; ++index) {
        kit::ComPtr<ITNBElement> element;
        // Stricter than ThrowIfFailed(): a success code other than S_OK fails too.
        Require(elements->Item(index, element.GetAddressOf()) == S_OK, "an element is missing");
        keys.push_back(ReadKey(*element.Get()));
    }
    return keys;
}

bool ReadMultipleSelection(IORQTreeNodeBrowser& control) {
    long multiple = 0;
    kit::ThrowIfFailed(control.get_EnableMultipleSelection(&multiple));
    return multiple != 0;
}

std::wstring ReadType(IORQTreeNodeBrowser& control, HRESULT (IORQTreeNodeBrowser::*property)(IUnknown**)) {
    kit::ComPtr<IUnknown> object;
    (control.*property)(object.GetAddressOf());
    // The result of the getter is not looked at; without an entity the type is the empty text.
    const auto entity = kit::Query<hv::orq::IEntity>(object.Get());
    return entity ? std::wstring(entity->GetName()) : L"";
}

// A collection, some of whose instances may no longer tell who they are.
class Collection {
public:
    Collection(const std::vector<Key>& keys, const std::wstring& type)
        : keys_(KeysOf(keys)), unknown_(std::count(keys.begin(), keys.end(), Key())) {
        // KeysOf() drops empty keys and repeats, so the sum falls short only if a key is repeated.
        // Run:1, Run:1 and an empty key give 1 + 1, which is not 3.
        Require(keys_.size() + unknown_ == keys.size(), "an instance is twice in a collection");
        for (const Key& key : keys_) Require(IsOfType(key, type), "an element is of the wrong type", key);
    }

    // Takes an instance that looks like a member for one of those.
    bool Agrees(const Key& key, bool looksLikeMember) {
        // Each unknown member can be claimed by one key, which is then known for good. With one
        // unknown left, a marked Run:4 takes it; a marked Run:5 after that disagrees unless it is
        // in the collection itself.
        if (looksLikeMember && unknown_ > 0 && keys_.insert(key).second) --unknown_;
        return Has(key) == looksLikeMember;
    }

    bool Has(const Key& key) const { return keys_.contains(key); }
    bool MayHave(const Key& key) const { return Has(key) || unknown_ > 0; }

private:
    Keys keys_;
    // How many members have an empty key and have not been claimed yet.
    std::size_t unknown_;
};

void CheckMarks(const Sight& sight, Collection& marked) {
    std::map<Key, MarkState> states;
    for (const Sight::Items* items : {&sight.trees.front(), &sight.attributeList, &sight.searchList}) {
        for (const Sight::Item& item : *items) {
            const Key key = KeyOfLabel(item.label);
            // A hit has no box unless the configuration has an element for the select type.
            if (key.empty() || (items != &sight.trees.front() && item.mark == MarkState::None)) continue;
            // In the tree this works both ways: an instance of the mark type must have a box, and
            // any other must not.
            Require((item.mark != MarkState::None) == IsOfType(key, sight.markType), "wrong mark box", key);
            // The first sighting of an instance sets the state that its later ones must repeat.
            // This also catches differences between two states that are both not Marked, which the
            // next check cannot see.
            Require(states.try_emplace(key, item.mark).first->second == item.mark, "marks differ", key);
            Require(marked.Agrees(key, item.mark == MarkState::Marked), "mark and MarkedElements differ",
                    key);
        }
    }
}

// An item that is no instance has the empty key, which KeysOf() keeps out of the collection. It
// must therefore not be highlighted, unless an unknown member is left to stand for it.
void CheckHighlights(const Sight& sight, Collection& selected) {
    for (const Sight::Item& item : sight.trees.front()) {
        Require(selected.Agrees(KeyOfLabel(item.label), item.highlighted),
                "highlight and SelectedElements differ", item.label);
    }
}

void CheckLists(const Sight& sight, const Collection& marked, const Collection& selected) {
    const Keys listed = KeysOf(sight.attributeList);
    // KeysOf() also leaves out labels that are not those of instances, so such a row fails here as
    // well.
    Require(listed.size() == sight.attributeList.size(), "an instance is twice in the attribute list");
    const auto isListedIfMarked = [&](const Key& key) {
        return sight.listMarked && IsOfType(key, sight.selectType);
    };
    // A row needs a reason: its instance is selected, or it is marked, of the select type, and
    // marks are being listed. The loops below check the reverse, that whatever has a reason has a
    // row.
    for (const Key& key : listed) {
        Require(selected.MayHave(key) || (marked.Has(key) && isListedIfMarked(key)), "needless row", key);
    }
    for (const Key& key : KeysOf(sight.selected)) Require(listed.contains(key), "selected, but no row", key);
    for (const Key& key : KeysOf(sight.marked))
        Require(listed.contains(key) || !isListedIfMarked(key), "marked, but no row", key);

    const Keys hits = KeysOf(sight.searchList);
    Require(hits.size() == sight.searchList.size(), "an instance is twice in the search results");
    for (const Key& key : hits) Require(IsOfType(key, sight.selectType), "a hit is of the wrong type", key);
}

// One at a time holds for the collection and for each list, whatever changed the mode and whenever.
void CheckSingleSelection(const Sight& sight) {
    if (sight.multipleSelection) return;
    // Counts vanished instances too, as they are still in the vector as empty keys.
    Require(sight.selected.size() <= 1, "single selection kept several");
    for (const Sight::Items* list : {&sight.attributeList, &sight.searchList}) {
        const auto selected = std::ranges::count(*list, true, &Sight::Item::highlighted);
        Require(selected <= 1, "single selection kept several rows");
    }
}

void CheckListWindow(const Sight::Items& items, const ToListCtrl& list) {
    const std::vector<std::wstring> labels = ListColumnTexts(list.Handle(), 0);
    // Must come before the loop, which uses the row number as an index into labels.
    Require(labels.size() == items.size(), "a list view has the wrong number of rows");
    for (int row = 0; const Sight::Item& item : items) {
        const auto mark = static_cast<MarkState>(std::max(list.StateImage(row) - 1, 0));
        Require(labels[row++] == item.label && mark == item.mark, "a list view is behind", item.label);
    }
}

void CheckTreeWindow(const kit::TreeList& tree) {
    const RECT client = tree.ClientRect();
    // With no client area there is nothing laid out to compare.
    if (IsRectEmpty(&client)) return;
    const int rows = tree.Items().RowCount();
    Require(tree.Send(LVM_GETITEMCOUNT) == rows, "a tree's window has the wrong number of rows");
    // An empty tree has top row 0, which the lower bound of 1 lets pass.
    Require(tree.TopRow() < std::max(rows, 1), "a tree is scrolled beyond its end");
}

}  // namespace

// The collections and types are read through COM, the remaining state from the browser itself. The
// window handle is part of the rest, so a recreated window counts as a change when two sights are
// compared.
Sight Look(IORQTreeNodeBrowser& control, CViewConnect& browser) {
    ListView& lists = browser.Lists().Pane();
    Sight sight = {
        .attributeList = ReadList(lists.AttributeList()),
        .searchList = ReadList(lists.SearchList()),
        .marked = ReadCollection(control, &IORQTreeNodeBrowser::get_MarkedElements),
        .selected = ReadCollection(control, &IORQTreeNodeBrowser::get_SelectedElements),
        .markType = ReadType(control, &IORQTreeNodeBrowser::get_MarkType),
        .selectType = ReadType(control, &IORQTreeNodeBrowser::get_SelectType),
        .multipleSelection = ReadMultipleSelection(control),
        .listMarked = browser.Model().IsListMarked(),
        .rest = {reinterpret_cast<LONG_PTR>(browser.Handle()), browser.IsCanSplit(), browser.GetSplitRatio(),
                 browser.IsTypeInfoShown(), browser.IsValueInfoShown(), browser.IsMetaInfoShown(),
                 browser.GetSortBehavior(), browser.GetMaxData(), browser.IsMaxDataActive(),
                 browser.IsMultipleSelection(), browser.IsAttributeListShown(), browser.IsSearchListShown(),
                 browser.IsPropertyListShown(), browser.Filters().IsFilterActive()}};
    for (std::size_t index = 0; index < kTrees.size(); ++index) {
        const kit::TreeList& tree = browser.Trees().Tree(kTrees[index]);
        ReadBranch(tree, kit::kNoItem, {}, sight.trees[index]);
        // The row count shows what is expanded, which the items do not, as they include what is
        // below collapsed ones.
        sight.rest.insert(sight.rest.end(),
                          {tree.Items().RowCount(), static_cast<LONG_PTR>(tree.Items().Caret())});
    }
    return sight;
}

void Require(bool holds, const char* what, const std::wstring& subject) {
    if (holds) return;
    throw std::runtime_error(what +
                             (subject.empty() ? "" : ": " + std::string(subject.begin(), subject.end())));
}

void CheckConsistency(const Sight& sight) {
    Require(sight.trees.front() == sight.trees.back(), "the trees differ");
    Collection marked(sight.marked, sight.markType);
    Collection selected(sight.selected, sight.selectType);
    // The marks and highlights come before the lists because they let visible items claim unknown
    // members. CheckLists() only reads the collections, and would otherwise find a marked row
    // whose element has lost its name to be needless.
    CheckMarks(sight, marked);
    CheckHighlights(sight, selected);
    CheckLists(sight, marked, selected);
    CheckSingleSelection(sight);
}

void CheckAgainstStore(const Sight& sight, const RandomStore& store) {
    for (const Sight::Item& item : sight.trees.front()) {
        const Key key = KeyOfLabel(item.label);
        if (key.empty()) continue;
        // The store has an empty name for an instance that is gone, so this catches removed
        // instances as well as renamed ones.
        Require(item.label == store.NameOf(key), "an item is out of date", item.label);
        Require(item.parent.empty() || store.Refers(item.parent, key), "an item has the wrong parent", key);
    }
    for (const Sight::Items* list : {&sight.attributeList, &sight.searchList}) {
        for (const Sight::Item& row : *list)
            Require(row.label == store.NameOf(KeyOfLabel(row.label)), "a row is out of date", row.label);
    }
    for (const std::vector<Key>* collection : {&sight.marked, &sight.selected}) {
        // An empty key has no name in the store either, so a vanished element that
        // CheckConsistency() tolerates fails here.
        for (const Key& key : *collection)
            Require(!store.NameOf(key).empty(), "an element has vanished", key);
    }
}

void CheckWindows(const Sight& sight, CViewConnect& browser) {
    // Without a window there is nothing to compare, and the sight has been read without one.
    if (!browser.Handle()) return;
    for (const Component tree : kTrees) CheckTreeWindow(browser.Trees().Tree(tree));
    CheckListWindow(sight.attributeList, browser.Lists().Pane().AttributeList());
    CheckListWindow(sight.searchList, browser.Lists().Pane().SearchList());
}

Keys KeysOf(const Sight::Items& items) {
    Keys keys;
    for (const Sight::Item& item : items) keys.insert(KeyOfLabel(item.label));
    // Labels that are no instance all give the empty key. Dropping it and repeats lets callers
    // compare sizes to find either.
    keys.erase(Key());
    return keys;
}

Keys KeysOf(const std::vector<Key>& keys) {
    Keys known(keys.begin(), keys.end());
    known.erase(Key());
    return known;
}

}  // namespace gorq::test
