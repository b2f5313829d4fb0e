#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

#include "data/xml/parser/XmlLibrary.h"

namespace gorq {

// What the reader does with the elements of one name; together the states form the tree of all that is
// accepted. Any other element is skipped with its content. Case counts in names.
struct SAXState {
    std::wstring_view name;
    // Runs once the whole text was read, in the order in which the elements ended, with the element's
    // attributes and its whole text. May be empty.
    std::function<void(const XmlElement&)> onEnd;
    std::vector<SAXState> children;
};

// The whole text is read before any state acts: E_FAIL for a text that is not well-formed, and then no state
// has acted. The XML declaration may be left out, and blanks before it are passed over.
HRESULT ParseXmlText(std::wstring_view text, const SAXState& root);

}  // namespace gorq
