#include "data/text/XmlTagScanner.h"

#include <algorithm>

#include "data/text/StringTokenizer.h"

namespace gorq {
namespace {

constexpr std::size_t kNone = std::wstring_view::npos;
// An element's text loses these at its ends; its line breaks are part of it.
constexpr std::wstring_view kTextPadding = L" \t";
constexpr std::wstring_view kQuotes = L"\"'";
constexpr std::wstring_view kDeclaration = L"<!";
// A name without a value keeps the blanks that follow it up to the next name.
constexpr std::wstring_view kAttributeNameEnd = L"=\r\n";

struct HiddenMarkup {
    std::wstring_view open;
    std::wstring_view close;
};

// Markup that hides what it holds. Comments and CDATA sections come first: they open as declarations do.
constexpr HiddenMarkup kHiddenMarkup[] = {{L"<!--", L"-->"}, {L"<![CDATA[", L"]]>"}, {L"<?", L"?>"}};
static_assert(std::size(kHiddenMarkup) == XmlTagScanner::kHiddenKinds);

// The '>' that ends the tag whose name starts at `from`; a '>' inside a quoted value does not end it. None
// when a '<' comes first. A quote that is not closed before the next '<' counts as a plain character.
std::size_t TagEnd(std::wstring_view text, std::size_t from) {
    constexpr std::wstring_view kMarks = L"<>\"'";
    for (std::size_t at = text.find_first_of(kMarks, from); at != kNone;
         at = text.find_first_of(kMarks, at + 1)) {
        if (text[at] == L'>') return at;
        if (text[at] == L'<') return kNone;
        const wchar_t quoteOrTag[] = {text[at], L'<'};
        const std::size_t closing = text.find_first_of(std::wstring_view(quoteOrTag, 2), at + 1);
        if (closing != kNone && text[closing] == text[at]) at = closing;
    }
    return kNone;
}

bool LacksClosingQuote(std::wstring_view token) {
    return kQuotes.find(token.front()) != kNone && (token.size() == 1 || token.back() != token.front());
}

std::wstring ReadValue(StringTokenizer& tokenizer) {
    const auto token = tokenizer.NextToken(kAttributeSeparators, kWhiteSpace);
    if (!token) return {};
    std::wstring value(*token);
    if (LacksClosingQuote(*token)) {
        value += L' ';
        value += tokenizer.NextToken(L"", token->substr(0, 1)).value_or(L"");
    }
    return std::wstring(Trim(Trim(value, kWhiteSpace), kQuotes));
}

Tag MakeTag(std::wstring_view text, std::size_t at, std::size_t tagEnd) {
    Tag tag{.begin = at, .end = tagEnd + 1};
    std::wstring_view body = text.substr(at + 1, tagEnd - at - 1);
    if (body.starts_with(L'/')) {
        tag.kind = Tag::Kind::End;
        body.remove_prefix(1);
    } else if (body.ends_with(L'/')) {
        tag.kind = Tag::Kind::Empty;
        body.remove_suffix(1);
    }
    const std::size_t nameEnd = std::min(body.find_first_of(kWhiteSpace), body.size());
    tag.name = body.substr(0, nameEnd);
    tag.attributeText = body.substr(std::min(nameEnd + 1, body.size()));
    return tag;
}

bool Closes(const Tag& tag, const Tag& start) {
    return tag.kind == Tag::Kind::End && tag.name == start.name &&
           Trim(tag.attributeText, kWhiteSpace).empty();
}

}  // namespace

std::wstring_view TagElement::Text() const noexcept {
    return Trim(content, kTextPadding);
}

std::optional<TagElement> XmlTagScanner::NextElement() {
    if (const auto tag = NextTag(); tag && tag->kind == Tag::Kind::Start) {
        if (auto element = CloseElement(*tag)) return element;
    }
    position_ = text_.size();
    return std::nullopt;
}

std::optional<Tag> XmlTagScanner::NextTag() {
    for (std::size_t at = text_.find(L'<', position_); at != kNone; at = text_.find(L'<', at + 1)) {
        const std::wstring_view markup = text_.substr(at);
        const auto hidden = std::ranges::find_if(
            kHiddenMarkup, [&](const HiddenMarkup& kind) { return markup.starts_with(kind.open); });
        if (hidden != std::end(kHiddenMarkup)) {
            const auto kind = static_cast<std::size_t>(hidden - std::begin(kHiddenMarkup));
            const std::size_t close = FindClose(kind, hidden->close, at + hidden->open.size());
            if (close != kNone) at = close + hidden->close.size() - 1;
            continue;
        }
        const std::size_t tagEnd = TagEnd(text_, at + 1);
        if (tagEnd == kNone) continue;
        if (markup.starts_with(kDeclaration)) {
            at = tagEnd;
            continue;
        }
        position_ = tagEnd + 1;
        return MakeTag(text_, at, tagEnd);
    }
    position_ = text_.size();
    return std::nullopt;
}

std::optional<TagElement> XmlTagScanner::CloseElement(const Tag& start) {
    position_ = start.end;
    for (int depth = 1; const auto tag = NextTag();) {
        if (tag->kind == Tag::Kind::Start && tag->name == start.name) ++depth;
        if (Closes(*tag, start) && --depth == 0) {
            return TagElement{start, text_.substr(start.end, tag->begin - start.end), tag->end};
        }
    }
    position_ = start.end;
    return std::nullopt;
}

// A text full of openings that are never closed is still read once: a search that found nothing, or found a
// close after `from`, gives the same answer from any later start.
std::size_t XmlTagScanner::FindClose(std::size_t kind, std::wstring_view close, std::size_t from) {
    CloseSearch& search = closeSearches_.at(kind);
    if (search.from == kNone || from < search.from || (search.found != kNone && search.found < from)) {
        search = {from, text_.find(close, from)};
    }
    return search.found;
}

std::optional<TagElement> FindElement(std::wstring_view text, std::wstring_view name) {
    XmlTagScanner scanner(text);
    while (const auto element = scanner.NextElement()) {
        if (element->Name().empty()) break;
        if (element->Name() == name) return element;
    }
    return std::nullopt;
}

TagAttributes ParseAttributes(std::wstring_view attributeText) {
    TagAttributes attributes;
    StringTokenizer tokenizer(attributeText);
    while (const auto name = tokenizer.NextToken(kWhiteSpace, kAttributeNameEnd)) {
        attributes.insert_or_assign(std::wstring(Trim(*name, kWhiteSpace)), ReadValue(tokenizer));
    }
    return attributes;
}

}  // namespace gorq
