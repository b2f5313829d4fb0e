#pragma once

#include <array>

namespace gorq {

// The pane of the browser that an action happened in or that a request is meant for.
enum class Component : int {
    UpperTree = 1,
    LowerTree = 2,
    AttributeList = 4,
    SearchList = 8,
    PropertyList = 16,
};

inline constexpr std::array kTrees{Component::UpperTree, Component::LowerTree};

// What drops, copies and pastes report, whichever pane they concern.
inline constexpr Component kTransferComponent = Component::UpperTree;

constexpr bool IsTree(Component component) {
    return component == Component::UpperTree || component == Component::LowerTree;
}

}  // namespace gorq
