#include "data/text/XmlTagScanner.h"

#include "data/text/StringTokenizer.h"

namespace gorq {
namespace {

constexpr std::size_t kNone = std::wstring_view::npos;
constexpr std::wstring_view kBlanks = L" \t";
constexpr std::wstring_view kQuotes = L"\"'";

bool LacksClosingQuote(std::wstring_view token) {
    return kQuotes.find(token.front()) != kNone && (token.size() == 1 || token.back() != token.front());
}

std::wstring ReadValue(StringTokenizer& tokenizer) {
    const auto token = tokenizer.NextToken(L" =\t\r\n", kWhiteSpace);
    if (!token) return {};
    std::wstring value(*token);
    if (LacksClosingQuote(*token)) {
        value += L' ';
        value += tokenizer.NextToken(L"", token->substr(0, 1)).value_or(L"");
    }
    return std::wstring(Trim(Trim(value, kWhiteSpace), kQuotes));
}

}  // namespace

std::wstring_view TagElement::Text() const noexcept {
    return Trim(content, kBlanks);
}

std::optional<TagElement> XmlTagScanner::NextElement() {
    const std::size_t tagStart = text_.find(L'<', position_);
    const std::size_t tagEnd = text_.find(L'>', tagStart);
    if (tagEnd == kNone) return std::nullopt;

    const std::wstring_view tag = text_.substr(tagStart + 1, tagEnd - tagStart - 1);
    TagElement element;
    element.name = tag.substr(0, tag.find_first_of(kWhiteSpace));
    if (const std::size_t blank = tag.find_first_of(kBlanks); blank != kNone) {
        element.attributeText = tag.substr(blank + 1);
    }

    const std::wstring closingTag = L"</" + std::wstring(element.name) + L'>';
    const std::size_t contentEnd = text_.find(closingTag, tagEnd + 1);
    if (contentEnd == kNone) return std::nullopt;
    element.content = text_.substr(tagEnd + 1, contentEnd - tagEnd - 1);
    position_ = contentEnd + closingTag.size();
    return element;
}

std::optional<TagElement> FindElement(std::wstring_view text, std::wstring_view name) {
    XmlTagScanner scanner(text);
    while (const auto element = scanner.NextElement()) {
        if (element->name.empty()) break;
        if (element->name == name) return element;
    }
    return std::nullopt;
}

TagAttributes ParseAttributes(std::wstring_view attributeText) {
    TagAttributes attributes;
    StringTokenizer tokenizer(attributeText);
    while (const auto name = tokenizer.NextToken(kBlanks, L"=\r\n")) {
        attributes.insert_or_assign(std::wstring(Trim(*name, kWhiteSpace)), ReadValue(tokenizer));
    }
    return attributes;
}

}  // namespace gorq
