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

// Takes the key up to the next mark, and the mark's "#": what is left is empty or begins with a bracket. A
// "#" that begins no mark belongs to the key, so that a name such as "Run #7" reads whole also from a text
// that was written before keys were escaped. Without a token, the key is passed over.
void ReadToken(std::wstring_view& text, std::wstring* token) {
    const auto append = [&](std::wstring_view part) {
        if (token) token->append(part);
    };
    for (;;) {
        const std::size_t mark = text.find(kMark);
        if (mark == std::wstring_view::npos) {
            append(text);
            text = {};
            return;
        }
        append(text.substr(0, mark));
        text.remove_prefix(mark + 1);
        if (text.empty() || text.front() == kOpen || text.front() == kClose) return;
        append({&kMark, 1});
        if (text.front() == kEscape) text.remove_prefix(1);
    }
}

std::wstring ReadToken(std::wstring_view& text) {
    std::wstring token;
    ReadToken(text, &token);
    return token;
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

std::vector<KeyGroup> ReadKeyGroups(std::wstring_view text, Component tree) {
    std::vector<KeyGroup> groups;
    bool inTree = ReadToken(text) == TagOf(tree);
    std::size_t depth = 0;
    while (!text.empty()) {
        const bool opens = text.front() == kOpen;
        text.remove_prefix(1);
        if (opens) {
            if (inTree) {
                groups.push_back({depth, ReadToken(text)});
            } else {
                ReadToken(text, nullptr);
            }
            ++depth;
        } else {
            const std::wstring token = ReadToken(text);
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
