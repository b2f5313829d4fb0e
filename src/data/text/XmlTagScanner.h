#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Tag text is a flat sequence of <name attributes>text</name>. It is not XML: it knows no declarations,
// comments, entities, self-closing tags or nesting, and case counts in its names.
namespace gorq {

// One element, as views into the scanned text.
struct TagElement {
    std::wstring_view name;
    std::wstring_view attributeText;
    // All that stands between the tags.
    std::wstring_view content;

    // The content without blanks and tabs at its ends.
    std::wstring_view Text() const noexcept;
};

// Walks the elements of a text, which must outlive it.
class XmlTagScanner {
public:
    explicit XmlTagScanner(std::wstring_view text) noexcept : text_(text) {}

    // None at the end; an element that is not closed is the end.
    std::optional<TagElement> NextElement();

private:
    std::wstring_view text_;
    std::size_t position_ = 0;
};

// The first element of that name. An element without a name ends the search.
std::optional<TagElement> FindElement(std::wstring_view text, std::wstring_view name);

using TagAttributes = std::map<std::wstring, std::wstring, std::less<>>;

// Reads name=value pairs, whose values are bare or stand in either kind of quotes.
TagAttributes ParseAttributes(std::wstring_view attributeText);

}  // namespace gorq
