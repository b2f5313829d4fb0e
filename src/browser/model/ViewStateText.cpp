#include "browser/model/ViewStateText.h"

#include <utility>

namespace gorq {
namespace {

constexpr wchar_t kMark = kOpenMark[0];
constexpr wchar_t kOpen = kOpenMark[1];
constexpr wchar_t kClose = kCloseMark[1];
constexpr wchar_t kEscape = L'\\';

// Whether a "#" that this character follows needs the escape inside a key.
bool NeedsEscape(wchar_t next) {
    return next == kOpen || next == kClose || next == kEscape;
}

// Whether the "#" at the front of what is left of a text begins a mark.
bool IsMarkAhead(std::wstring_view rest) {
    return rest.size() < 2 || rest[1] == kOpen || rest[1] == kClose;
}

// Takes the key up to the next mark, and the mark's "#": what is left is empty or begins with a bracket. A
// "#" that begins no mark belongs to the key, so that a name such as "Run #7" reads whole also from a text
// that was written before keys were escaped. Most keys have no "#" and are part of the text; the others are
// put together in `unescaped`.
std::wstring_view ReadToken(std::wstring_view& text, std::deque<std::wstring>& unescaped) {
    std::size_t mark = text.find(kMark);
    if (mark == std::wstring_view::npos) return std::exchange(text, {});
    if (IsMarkAhead(text.substr(mark))) {
        const std::wstring_view token = text.substr(0, mark);
        text.remove_prefix(mark + 1);
        return token;
    }
    std::wstring& token = unescaped.emplace_back();
    for (;; mark = text.find(kMark)) {
        if (mark == std::wstring_view::npos) {
            token.append(std::exchange(text, {}));
            return token;
        }
        token.append(text.substr(0, mark));
        text.remove_prefix(mark + 1);
        if (text.empty() || text.front() == kOpen || text.front() == kClose) return token;
        token += kMark;
        if (text.front() == kEscape) text.remove_prefix(1);
    }
}

}  // namespace

std::wstring_view TagOf(Component tree) {
    return tree == Component::UpperTree ? L"tree1" : L"tree2";
}

void AppendKey(std::wstring& text, std::wstring_view key) {
    for (std::size_t at = 0; at < key.size(); ++at) {
        text += key[at];
        if (key[at] == kMark && at + 1 < key.size() && NeedsEscape(key[at + 1])) text += kEscape;
    }
}

KeyGroups ReadKeyGroups(std::wstring_view text, Component tree) {
    KeyGroups read;
    std::deque<std::wstring> passedOver;
    bool inTree = ReadToken(text, passedOver) == TagOf(tree);
    std::size_t depth = 0;
    while (!text.empty()) {
        const bool opens = text.front() == kOpen;
        text.remove_prefix(1);
        if (opens) {
            const std::wstring_view key = ReadToken(text, inTree ? read.unescaped : passedOver);
            if (inTree) read.groups.push_back({depth, key});
            ++depth;
        } else {
            const std::wstring_view token = ReadToken(text, passedOver);
            if (depth > 0) --depth;
            // No key follows a close mark, so a tag is found even if the tree before it has lost its balance.
            if (depth == 0 || token == TagOf(Component::LowerTree)) {
                inTree = token == TagOf(tree);
                depth = 0;
            }
        }
        if (!passedOver.empty()) passedOver.clear();
    }
    return read;
}

}  // namespace gorq
