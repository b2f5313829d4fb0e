#include "data/text/StoreParameter.h"

#include <algorithm>
#include <cwchar>

#include "data/text/StringTokenizer.h"
#include "data/text/XmlTagScanner.h"

namespace gorq {
namespace {

constexpr std::wstring_view kPassword = L"pwd";
constexpr std::wstring_view kSaved = L"s";
constexpr std::wstring_view kEntered = L"e";
constexpr std::size_t kNone = std::wstring_view::npos;

// 0 for an attribute that is missing or does not begin with a number.
long ReadNumber(const TagElement& element, std::wstring_view attribute) {
    const TagAttributes attributes = ParseAttributes(element.attributeText);
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? 0 : std::wcstol(found->second.c_str(), nullptr, 10);
}

long ReadPasswordSavedFlag(std::wstring_view parameter) {
    const auto password = FindElement(parameter, kPassword);
    return password ? ReadNumber(*password, kSaved) : 0;
}

std::size_t Find(std::wstring_view text, std::wstring_view characters, std::size_t from) {
    return std::min(text.find_first_of(characters, from), text.size());
}

std::size_t SkipWhiteSpace(std::wstring_view text, std::size_t from) {
    return std::min(text.find_first_not_of(kWhiteSpace, from), text.size());
}

// Where the attribute ends whose name ends at `nameEnd`.
std::size_t AttributeEnd(std::wstring_view text, std::size_t nameEnd) {
    const std::size_t equals = SkipWhiteSpace(text, nameEnd);
    if (text.substr(equals, 1) != L"=") return nameEnd;
    const std::size_t value = SkipWhiteSpace(text, equals + 1);
    const std::wstring_view first = text.substr(value, 1);
    if (first != L"\"" && first != L"'") return Find(text, kWhiteSpace, value);
    return std::min(Find(text, first, value + 1) + 1, text.size());
}

// Leaves the other attributes exactly as they are written.
std::wstring WithoutAttribute(std::wstring_view text, std::wstring_view name) {
    std::wstring kept;
    while (!text.empty()) {
        const std::size_t nameStart = SkipWhiteSpace(text, 0);
        const std::size_t nameEnd = Find(text, L"= \t\r\n", nameStart);
        const std::size_t end = AttributeEnd(text, nameEnd);
        if (text.substr(nameStart, nameEnd - nameStart) != name) {
            kept += text.substr(0, end);
        } else if (end < text.size() && SkipWhiteSpace(text, end) == end) {
            kept += L' ';  // the next attribute has no separator of its own
        }
        text.remove_prefix(end);
    }
    return kept;
}

wchar_t AsciiLower(wchar_t c) noexcept {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// Whether a tag that opens at `at` names the password in any case: a plug-in may read it so.
bool OpensPassword(std::wstring_view text, std::size_t at) {
    const std::wstring_view name = text.substr(at + 1, kPassword.size());
    const std::size_t nameEnd = at + 1 + kPassword.size();
    return name.size() == kPassword.size() &&
           std::equal(name.begin(), name.end(), kPassword.begin(),
                      [](wchar_t c, wchar_t lower) { return AsciiLower(c) == lower; }) &&
           nameEnd < text.size() && std::wstring_view(L" \t\r\n>").find(text[nameEnd]) != kNone;
}

// The '>' that ends an opening tag, looked for from `from`; a '>' inside a quoted value does not end it. A
// quote that is not closed before the next '<' counts as a plain character.
std::size_t OpeningTagEnd(std::wstring_view text, std::size_t from) {
    constexpr std::wstring_view kEndOrQuote = L">\"'";
    for (std::size_t at = text.find_first_of(kEndOrQuote, from); at != kNone;
         at = text.find_first_of(kEndOrQuote, at + 1)) {
        if (text[at] == L'>') return at;
        const wchar_t quoteOrTag[] = {text[at], L'<'};
        const std::size_t closing = text.find_first_of(std::wstring_view(quoteOrTag, 2), at + 1);
        if (closing != kNone && text[closing] == text[at]) at = closing;
    }
    return kNone;
}

}  // namespace

bool NeedsPassword(std::wstring_view parameter) {
    const auto password = FindElement(parameter, kPassword);
    return password && ReadPasswordSavedFlag(parameter) == 0 && ReadNumber(*password, kEntered) != 1;
}

// One pass over the text: each password element, at any depth, loses its text and its "e". An element that is
// never closed loses all that follows it, which no reader takes for anything else.
std::wstring StripPasswordText(std::wstring_view parameter) {
    if (ReadPasswordSavedFlag(parameter) != 0) return std::wstring(parameter);
    std::wstring stripped;
    std::size_t copied = 0;
    for (std::size_t at = parameter.find(L'<'); at != kNone; at = parameter.find(L'<', at + 1)) {
        if (!OpensPassword(parameter, at)) continue;
        const std::size_t nameEnd = at + 1 + kPassword.size();
        const std::size_t tagEnd = OpeningTagEnd(parameter, nameEnd);
        if (tagEnd == kNone) break;  // no later tag is closed either

        const std::wstring closingTag =
            L"</" + std::wstring(parameter.substr(at + 1, kPassword.size())) + L'>';
        const std::size_t contentEnd = std::min(parameter.find(closingTag, tagEnd + 1), parameter.size());
        stripped += parameter.substr(copied, nameEnd - copied);
        stripped += WithoutAttribute(parameter.substr(nameEnd, tagEnd - nameEnd), kEntered);
        stripped += L'>';
        copied = contentEnd;
        at = contentEnd;
    }
    stripped += parameter.substr(copied);
    return stripped;
}

}  // namespace gorq
