#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/text/StringTokenizer.h"

// Tag text is a sequence of <name attributes>text</name>, and case counts in its names. Its elements are read
// one level at a time: an element's text is raw and holds the tags of the elements inside it.
//
// The scanner is the one place that says what is markup, for every reader of tag text and for the code that
// blanks the password out of it, so that both always see the same elements. A tag ends at the first '>' that
// does not stand in a quoted value; comments, CDATA sections, processing instructions and declarations are no
// tags and hide what they hold; an element ends at the end tag that matches it, counting the elements of its
// own name inside it. Markup that is never terminated is plain text: a '<' that meets another '<' before its
// '>', a quote that is not closed before the next '<', a comment without its "-->".
namespace gorq {

// A start, end or empty-element tag, as views into the scanned text and the offsets of its brackets.
struct Tag {
    enum class Kind { Start, End, Empty };

    Kind kind = Kind::Start;
    std::wstring_view name;
    // All after the white space that ends the name, up to the '>' or the "/>".
    std::wstring_view attributeText;
    // At the '<'.
    std::size_t begin = 0;
    // After the '>'.
    std::size_t end = 0;
};

// One element, as views into the scanned text.
struct TagElement {
    Tag start;
    // All that stands between the start tag and the end tag.
    std::wstring_view content;
    // After the end tag.
    std::size_t end = 0;

    std::wstring_view Name() const noexcept { return start.name; }
    std::wstring_view AttributeText() const noexcept { return start.attributeText; }
    // The content without blanks and tabs at its ends.
    std::wstring_view Text() const noexcept;
};

// Walks the tags and elements of a text, which must outlive it.
class XmlTagScanner {
public:
    explicit XmlTagScanner(std::wstring_view text) noexcept : text_(text) {}

    // The next element of this level. A tag that opens no element, and an element that is not closed, end
    // the scan.
    std::optional<TagElement> NextElement();

    // The next tag at any depth; none at the end.
    std::optional<Tag> NextTag();
    // The element that a start tag of this text opens, and moves past its end tag. None when it is never
    // closed; the scan then goes on after the start tag.
    std::optional<TagElement> CloseElement(const Tag& start);

    // Comments, CDATA sections and processing instructions.
    static constexpr std::size_t kHiddenKinds = 3;

private:
    // Where the close of one kind of hidden markup was last looked for, and where it was found.
    struct CloseSearch {
        std::size_t from = std::wstring_view::npos;
        std::size_t found = std::wstring_view::npos;
    };

    std::size_t FindClose(std::size_t kind, std::wstring_view close, std::size_t from);

    std::wstring_view text_;
    std::size_t position_ = 0;
    std::array<CloseSearch, kHiddenKinds> closeSearches_{};
};

// The first element of that name. An element without a name ends the search.
std::optional<TagElement> FindElement(std::wstring_view text, std::wstring_view name);

using TagAttributes = std::map<std::wstring, std::wstring, std::less<>>;

// What stands between an attribute's name and its value: the equals sign and the white space.
inline constexpr std::wstring_view kAttributeSeparators = L"= \t\r\n";
static_assert(kAttributeSeparators.substr(1) == kWhiteSpace);

// Reads name=value pairs, whose values are bare or stand in either kind of quotes.
TagAttributes ParseAttributes(std::wstring_view attributeText);

}  // namespace gorq
