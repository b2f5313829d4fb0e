#pragma once

#include <windows.h>

#include <GorqLib.h>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "abuse/walk/Sight.h"
#include "browser/CViewConnect.h"
#include "support/HostedControl.h"

namespace gorq::test {

// A host with its stores, its files and a browser control: what the actions of a walk work on.
struct Scene {
    explicit Scene(unsigned seed) : dice(seed), stores{{{dice, 3}, {dice, 7}}} {}

    // Null once the control has been released, which may happen in any event.
    kit::ComPtr<IORQTreeNodeBrowser> Control() const { return host->As<IORQTreeNodeBrowser>(); }

    Dice dice;
    std::array<RandomStore, 2> stores;
    RandomStore* store = &stores.front();  // The one that is open.
    bool storeIsAhead = false;             // Its file has changed since the browser last read everything.
    TempFile configuration{L"configuration.json"};
    TempFile filters{L"filters.tsf"};
    std::wstring userSettings;  // Of some earlier moment.

    std::optional<HostedControl> host;
    CViewConnect* browser = nullptr;  // The control's.
    bool containerIsBusy = false;     // It is activating the control, and would not survive its own end.

    // An action may say what must hold after it, unless the host calls back meanwhile.
    std::function<void(const Sight&)> outcome;
    // For an action that waits in a modal loop: lets the host do something.
    std::function<void()> interrupt;
};

// What an action must leave alone: the instances that stay in the store stay marked, or the selection.
enum Keeps { kNothing = 0, kMarks = 1, kSelection = 2, kBoth = kMarks | kSelection };

struct Action {
    const char* name;
    int weight;
    Keeps keeps;
    // Starts with a control. After anything that may fire an event, it uses only what it holds a reference
    // on.
    void (*run)(Scene&);
};

// By window messages; they need a window.
std::span<const Action> UserActions();
// Through COM.
std::span<const Action> HostActions();

// Opens one of the stores with a new configuration.
void OpenStore(Scene& scene);

}  // namespace gorq::test
