/*
 * Compares a text with a wildcard pattern. The constructor breaks the pattern into tokens, and
 * Matches walks tokens and text side by side, without recursion.
 */
#include "standins/brelto/Pattern.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "standins/common/Names.h"

namespace standins {

Pattern::Pattern(std::wstring_view pattern, Quellbase::WildcardsDa wildcards, bool caseSensitive,
                 Reach reach) {
    // Wildcards are recognised in the pattern as given, while literals come from the folded copy.
    // Both are read at the same index, so folding must keep the length.
    const std::wstring literals = caseSensitive ? std::wstring(pattern) : Folded(pattern);
    if (reach == Reach::Anywhere) tokens_.push_back({Kind::AnyText});
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == wildcards.anyText) {
            tokens_.push_back({Kind::AnyText});
        } else if (pattern[i] == wildcards.anyCharacter) {
            tokens_.push_back({Kind::AnyCharacter});
        } else {
            // The escaped unit becomes a literal even if it is a wildcard; an escape at the very
            // end stands for itself.
            if (pattern[i] == wildcards.escape && i + 1 < pattern.size()) ++i;
            tokens_.push_back({Kind::Literal, literals[i]});
        }
    }
    if (reach == Reach::Anywhere) tokens_.push_back({Kind::AnyText});
}

bool Pattern::Matches(std::wstring_view text) const {
    // After a mismatch only the latest AnyText needs to take more: the earlier ones cannot help.
    struct Position {
        std::size_t token = 0;
        std::size_t unit = 0;
    };
    Position at;
    std::optional<Position> retry;
    while (at.unit < text.size()) {
        const Token* token = at.token < tokens_.size() ? &tokens_[at.token] : nullptr;
        if (token && token->kind == Kind::AnyText) {
            ++at.token;
            // AnyText first takes nothing; the place behind it is kept for later attempts.
            retry = at;
        } else if (token && token->kind == Kind::AnyCharacter) {
            ++at.token;
            // A surrogate pair counts as one character. If the text ends in half a pair, this
            // steps past the end, which the loop condition allows for.
            at.unit += IS_HIGH_SURROGATE(text[at.unit]) ? 2 : 1;
        } else if (token && token->unit == text[at.unit]) {
            ++at.token;
            ++at.unit;
        } else if (retry) {
            // For "*ab" on "aab", b fails at unit 1, so AnyText takes one unit and "ab" matches
            // from there.
            ++retry->unit;
            at = *retry;
        } else {
            return false;
        }
    }
    // The text is used up, so the tokens left must be able to match nothing.
    return std::all_of(tokens_.begin() + static_cast<std::ptrdiff_t>(at.token), tokens_.end(),
                       [](const Token& token) { return token.kind == Kind::AnyText; });
}

}  // namespace standins
