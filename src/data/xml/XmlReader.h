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
    // Runs at the element's end, with its attributes and its whole text. May be empty.
    std::function<void(const XmlElement&)> onEnd;
    std::vector<SAXState> children;
};

// E_FAIL for a text that is not well-formed; the states reached before the error have acted by then.
HRESULT ParseXmlText(std::wstring_view text, const SAXState& root);

}  // namespace gorq
