#include "data/text/StoreParameter.h"

#include <algorithm>
#include <cwchar>
#include <ranges>

#include "data/text/StringTokenizer.h"
#include "data/text/XmlTagScanner.h"

namespace gorq {
namespace {

constexpr std::wstring_view kPassword = L"pwd";
constexpr std::wstring_view kSaved = L"s";
constexpr std::wstring_view kEntered = L"e";
// The "/>" of an empty element and the ">" of any other tag.
constexpr std::size_t kEmptyTagClose = 2;
constexpr std::size_t kTagClose = 1;

// 0 for an attribute that is missing or does not begin with a number.
long ReadNumber(const TagElement& element, std::wstring_view attribute) {
    const TagAttributes attributes = ParseAttributes(element.AttributeText());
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
        const std::size_t nameEnd = Find(text, kAttributeSeparators, nameStart);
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

// Whether a tag names the password in any case: a plug-in may read it so.
bool NamesPassword(std::wstring_view name) {
    return std::ranges::equal(name, kPassword,
                              [](wchar_t c, wchar_t lower) { return AsciiLower(c) == lower; });
}

}  // namespace

bool NeedsPassword(std::wstring_view parameter) {
    const auto password = FindElement(parameter, kPassword);
    return password && ReadPasswordSavedFlag(parameter) == 0 && ReadNumber(*password, kEntered) != 1;
}

// One pass over the text: each password element, at any depth, loses its text and its "e". One that is
// never closed loses all that follows it, which a reader less strict than ours could take for the password.
std::wstring StripPasswordText(std::wstring_view parameter) {
    if (ReadPasswordSavedFlag(parameter) != 0) return std::wstring(parameter);
    std::wstring stripped;
    std::size_t copied = 0;
    XmlTagScanner scanner(parameter);
    while (const auto tag = scanner.NextTag()) {
        if (tag->kind == Tag::Kind::End || !NamesPassword(tag->name)) continue;
        const std::size_t nameEnd = tag->begin + 1 + tag->name.size();
        const std::size_t attributesEnd =
            tag->end - (tag->kind == Tag::Kind::Empty ? kEmptyTagClose : kTagClose);
        stripped += parameter.substr(copied, nameEnd - copied);
        stripped += WithoutAttribute(parameter.substr(nameEnd, attributesEnd - nameEnd), kEntered);
        stripped += parameter.substr(attributesEnd, tag->end - attributesEnd);
        copied = tag->end;
        if (tag->kind == Tag::Kind::Empty) continue;
        const auto element = scanner.CloseElement(*tag);
        if (!element) return stripped;
        copied += element->content.size();
    }
    stripped += parameter.substr(copied);
    return stripped;
}

}  // namespace gorq
