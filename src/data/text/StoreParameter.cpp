#include "data/text/StoreParameter.h"

#include <algorithm>
#include <cwchar>
#include <optional>

#include "data/text/XmlTagScanner.h"

namespace gorq {
namespace {

constexpr std::wstring_view kPassword = L"pwd";
constexpr std::wstring_view kSaved = L"s";
constexpr std::wstring_view kEntered = L"e";
constexpr std::wstring_view kWhiteSpace = L" \t\r\n";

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

// A password inside another element, or behind an unclosed one, is never read but must not be saved either.
std::optional<TagElement> FindStrayPassword(std::wstring_view parameter) {
    constexpr std::wstring_view kOpening = L"<pwd";
    for (std::size_t at = parameter.find(kOpening); at != std::wstring_view::npos;
         at = parameter.find(kOpening, at + 1)) {
        const auto element = XmlTagScanner(parameter.substr(at)).NextElement();
        if (element && element->name == kPassword) return element;
    }
    return std::nullopt;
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

}  // namespace

bool NeedsPassword(std::wstring_view parameter) {
    const auto password = FindElement(parameter, kPassword);
    return password && ReadPasswordSavedFlag(parameter) == 0 && ReadNumber(*password, kEntered) != 1;
}

std::wstring StripPasswordText(std::wstring_view parameter) {
    if (ReadPasswordSavedFlag(parameter) != 0) return std::wstring(parameter);
    auto password = FindElement(parameter, kPassword);
    if (!password) password = FindStrayPassword(parameter);
    if (!password) return std::wstring(parameter);

    const std::size_t nameEnd = password->name.data() - parameter.data() + password->name.size();
    const std::size_t contentStart = password->content.data() - parameter.data();
    std::wstring stripped(parameter.substr(0, nameEnd));
    stripped += WithoutAttribute(parameter.substr(nameEnd, contentStart - 1 - nameEnd), kEntered);
    stripped += L'>';
    stripped += parameter.substr(contentStart + password->content.size());
    return stripped;
}

}  // namespace gorq
