#include "standins/controls/SettingsTexts.h"

#include <sstream>

namespace standins {
namespace {

constexpr wchar_t kEscape = L'%';
constexpr std::wstring_view kReserved = L"%;\r\n";
constexpr std::wstring_view kLetters = L"psrn";

constexpr std::wstring_view kListKey = L"attributes=";
constexpr std::wstring_view kTreeKey = L"tree=";

std::wstring Escaped(std::wstring_view text) {
    std::wstring escaped;
    for (const wchar_t c : text) {
        const size_t reserved = kReserved.find(c);
        if (reserved == std::wstring_view::npos) {
            escaped += c;
        } else {
            escaped += {kEscape, kLetters[reserved]};
        }
    }
    return escaped;
}

std::wstring Unescaped(std::wstring_view text) {
    std::wstring plain;
    bool afterEscape = false;
    for (const wchar_t c : text) {
        const size_t letter = afterEscape ? kLetters.find(c) : std::wstring_view::npos;
        afterEscape = c == kEscape;
        if (!afterEscape) plain += letter == std::wstring_view::npos ? c : kReserved[letter];
    }
    return plain;
}

std::wstring Document(std::wstring_view lists, std::wstring_view tree) {
    return L"<?xml version='1.0' encoding='UTF-16'?><TNBUserSettings Version='1.0'>" + Unescaped(lists) +
           L"<BrowseTree>" + Unescaped(tree) + L"</BrowseTree></TNBUserSettings>";
}

}  // namespace

std::wstring ElementText(std::wstring_view document, std::wstring_view name) {
    const std::wstring opening = L'<' + std::wstring(name);
    const std::wstring closing = L"</" + std::wstring(name) + L'>';
    const size_t end = document.find(closing);
    if (end == std::wstring_view::npos) return {};
    const size_t start = document.rfind(opening, end);
    return Escaped(document.substr(start, end + closing.size() - start));
}

std::wstring DocumentOfTreeElement(std::wstring_view text) {
    return Document({}, text);
}

std::wstring PropertiesText(std::wstring_view document) {
    std::wstring text;
    for (const wchar_t* list : {L"AttributeList", L"SearchList"}) {
        text.append(kListKey).append(ElementText(document, list)).append(L";");
    }
    text += kTreeKey;
    for (const wchar_t* setting : {L"MaxData", L"MaxDataActive", L"SplitState"}) {
        text += ElementText(document, setting);
    }
    return text + L';';
}

std::wstring DocumentOfProperties(std::wstring_view properties) {
    std::wstring lists;
    std::wstring tree;
    std::wistringstream fields{std::wstring(properties)};
    for (std::wstring field; std::getline(fields, field, L';');) {
        if (field.starts_with(kListKey)) lists += field.substr(kListKey.size());
        if (field.starts_with(kTreeKey)) tree += field.substr(kTreeKey.size());
    }
    return Document(lists, tree);
}

}  // namespace standins
