#include "browser/model/ViewStateText.h"

#include <algorithm>

namespace gorq {
namespace {

constexpr wchar_t kMark = kOpenMark[0];
constexpr wchar_t kOpen = kOpenMark[1];
constexpr wchar_t kClose = kCloseMark[1];

// Takes the text up to the next mark, and the mark's first character.
std::wstring_view ReadToken(std::wstring_view& text) {
    const std::wstring_view token = text.substr(0, text.find(kMark));
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    return token;
}

}  // namespace

std::wstring_view TagOf(Component tree) {
    return tree == Component::UpperTree ? L"tree1" : L"tree2";
}

std::vector<KeyGroup> ReadKeyGroups(std::wstring_view text, Component tree) {
    std::vector<KeyGroup> groups;
    bool inTree = ReadToken(text) == TagOf(tree);
    std::size_t depth = 0;
    while (!text.empty()) {
        const wchar_t bracket = text.front();
        if (bracket == kOpen || bracket == kClose) text.remove_prefix(1);
        const std::wstring_view token = ReadToken(text);
        if (bracket == kOpen) {
            if (inTree) groups.push_back({depth, token});
            ++depth;
        } else if (bracket == kClose) {
            if (depth > 0) --depth;
            // No key follows a close mark, so a tag is found even if the tree before it has lost its balance.
            if (depth == 0 || token == TagOf(Component::LowerTree)) {
                inTree = token == TagOf(tree);
                depth = 0;
            }
        }
    }
    return groups;
}

}  // namespace gorq
