#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/text/XmlTagScanner.h"

namespace gorq {

// The elements of a tag text by name: the form of data-store parameters and of requests to a store. Nothing
// is escaped. Tags inside an element stay part of its text; parse that text again to reach them.
class ToXMLStream {
public:
    explicit ToXMLStream(std::wstring_view text = {}) { Parse(text); }

    // Adds the elements of the text. False when a text that is not empty is no tag text.
    bool Parse(std::wstring_view text);
    // Replaces all elements with those of the text.
    bool Reparse(std::wstring_view text);

    // An element of that name that exists already stays as it is.
    void AddElement(std::wstring_view name, std::wstring_view text, std::wstring_view attributeText = {});
    // Adds the element, or replaces it together with its attributes.
    void SetElementText(std::wstring_view name, std::wstring_view text, std::wstring_view attributeText = {});
    // Empty when there is no such element.
    std::wstring GetElementText(std::wstring_view name) const;

    // All elements, ordered by the code units of their names.
    std::wstring ToText() const;

private:
    struct Entry {
        Entry(std::wstring_view elementText, std::wstring_view attributeText);

        std::wstring text;
        std::optional<TagAttributes> attributes;
    };

    std::map<std::wstring, Entry, std::less<>> elements_;
};

}  // namespace gorq
