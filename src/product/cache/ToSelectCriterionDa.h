#pragma once

#include <string_view>
#include <utility>

#include "product/cache/Types.h"

namespace Quellbase {

enum class OperatorDa {
    Equal = 0,  // Takes a text literally.
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    Greater = 4,
    GreaterOrEqual = 5,
    Contains = 6,
    DoesNotContain = 7,
    Like = 10,  // Equality with wildcards; a text operand is accepted for every attribute type.
};

struct WildcardsDa {
    wchar_t anyCharacter = L'?';
    wchar_t anyText = L'*';
    wchar_t escape = L'\x1b';

    bool operator==(const WildcardsDa&) const = default;
};

// One comparison of a filter. A plain value: copy and edit it freely.
class ToSelectCriterionDa {
public:
    ToSelectCriterionDa() = default;
    ToSelectCriterionDa(String attribute, OperatorDa op, ToValueDa value)
        : attribute_(std::move(attribute)), operator_(op), value_(std::move(value)) {}

    // Case sensitivity and wildcards stay as they are.
    void Set(String attribute, OperatorDa op, ToValueDa value) {
        attribute_ = std::move(attribute);
        operator_ = op;
        value_ = std::move(value);
    }

    // The whole name, with the references that lead to the attribute: "parent.name".
    const String& GetAttributeName() const { return attribute_; }
    void SetAttributeName(String attribute) { attribute_ = std::move(attribute); }

    bool ReachesThroughReference() const {
        return std::wstring_view(attribute_.CStr()).find(L'.', 1) != std::wstring_view::npos;
    }

    // A filter file can hold a code that is none of the enumerators; such a criterion restricts nothing.
    OperatorDa GetOperator() const { return operator_; }
    const ToValueDa& GetValue() const { return value_; }

    bool GetCaseSensitivity() const { return caseSensitive_; }
    void SetCaseSensitivity(bool caseSensitive) { caseSensitive_ = caseSensitive; }

    WildcardsDa GetWildcards() const { return wildcards_; }
    void SetWildcards(WildcardsDa wildcards) { wildcards_ = wildcards; }

private:
    String attribute_;
    OperatorDa operator_ = OperatorDa::Equal;
    ToValueDa value_;
    bool caseSensitive_ = false;
    WildcardsDa wildcards_;
};

}  // namespace Quellbase
