// The form that both view-state texts share: for each tree its tag and a group. A group is an open mark, a
// key, any number of groups and a close mark: tree1#(root#(Project#(Project 4#)#)#)tree2#(#)
// Inside a key, a "#" that a bracket or a backslash follows gets a backslash after it, so that any name comes
// back: "Run #(2)" is written "Run #\(2)". Every other character stands for itself.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "browser/model/Component.h"

namespace gorq {

inline constexpr std::wstring_view kOpenMark = L"#(";
inline constexpr std::wstring_view kCloseMark = L"#)";

std::wstring_view TagOf(Component tree);

// Appends the key in the form in which it is read back.
void AppendKey(std::wstring& text, std::wstring_view key);

struct KeyGroup {
    std::size_t depth;  // 0 for the tree's outermost group.
    std::wstring_view key;
};

// The groups of one tree in the order in which they open. A key is part of the text that was read, or of
// `unescaped` where it had an escape, so the text must outlive the groups.
struct KeyGroups {
    std::vector<KeyGroup> groups;
    std::deque<std::wstring> unescaped;
};

// A damaged text is read as far as it goes.
KeyGroups ReadKeyGroups(std::wstring_view text, Component tree);

}  // namespace gorq
