// What user and host can see of a browser control, and the rules that it must obey. Nothing here looks at the
// model's nodes: instances are told apart by their labels, and the collections are read through COM.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "abuse/walk/RandomStore.h"
#include "browser/model/BrowserNode.h"

struct IORQTreeNodeBrowser;

namespace gorq {
class CViewConnect;
}

namespace gorq::test {

struct Sight {
    // Of a tree or a list.
    struct Item {
        std::wstring label;
        MarkState mark = MarkState::None;
        bool highlighted = false;  // Selected.
        Key parent;                // The nearest instance above it.

        bool operator==(const Item&) const = default;
    };
    using Items = std::vector<Item>;

    std::array<Items, 2> trees;  // With what is below collapsed items.
    Items attributeList;
    Items searchList;
    // An empty key stands for an instance that has vanished from the store.
    std::vector<Key> marked;
    std::vector<Key> selected;
    std::wstring markType;
    std::wstring selectType;
    bool multipleSelection = false;
    bool listMarked = false;
    // Whatever else an action may change, such as the layout; only ever compared.
    std::vector<LONG_PTR> rest;

    bool operator==(const Sight&) const = default;
};

Sight Look(IORQTreeNodeBrowser& control, CViewConnect& browser);

// These throw std::runtime_error for the first thing that is wrong.
void Require(bool holds, const char* what, const std::wstring& subject = {});
void CheckConsistency(const Sight& sight);
// For a browser that has been refreshed since the store's file was last changed.
void CheckAgainstStore(const Sight& sight, const RandomStore& store);
// Asks the list views themselves, which is slow.
void CheckWindows(const Sight& sight, CViewConnect& browser);

Keys KeysOf(const Sight::Items& items);
Keys KeysOf(const std::vector<Key>& keys);

}  // namespace gorq::test
