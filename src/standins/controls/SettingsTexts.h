#pragma once

#include <string>
#include <string_view>

// The texts in which the instance browser control gives out its state. Each is made of elements of the Tree
// Node Browser control's user-settings document, with "%", ";" and line breaks written as "%" and a letter.
namespace standins {

// One element of a document; empty when it has none of that name.
std::wstring ElementText(std::wstring_view document, std::wstring_view name);
// A document that sets nothing but this element of the browse tree.
std::wstring DocumentOfTreeElement(std::wstring_view text);

// A field "attributes" for the columns of each list and a field "tree" for the limit of children and the
// split.
std::wstring PropertiesText(std::wstring_view document);
std::wstring DocumentOfProperties(std::wstring_view properties);

}  // namespace standins
