#pragma once

#include <string_view>
#include <vector>

#include "product/cache/ToSelectCriterionDa.h"

namespace standins {

// A text with wildcards. Matching takes at most the product of the two lengths.
class Pattern {
public:
    enum class Reach { WholeText, Anywhere };

    // Without `caseSensitive` the pattern expects texts whose case is folded.
    Pattern(std::wstring_view pattern, Quellbase::WildcardsDa wildcards, bool caseSensitive, Reach reach);

    bool Matches(std::wstring_view text) const;

private:
    enum class Kind { Literal, AnyCharacter, AnyText };
    struct Token {
        Kind kind;
        wchar_t unit = 0;
    };

    std::vector<Token> tokens_;
};

}  // namespace standins
