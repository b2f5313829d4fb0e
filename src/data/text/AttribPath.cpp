#include "data/text/AttribPath.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/text/StringTokenizer.h"

namespace gorq {
namespace {

using hv::vek::String;

struct Escape {
    std::wstring_view plain;
    std::wstring_view code;
};

constexpr std::array kElementEscapes{Escape{L"%", L"%25"}, Escape{L".", L"%2e"}};
constexpr std::array kListEscapes{Escape{L",", L"%2c"}, Escape{L";", L"%3b"}};

// One pass, so that the result of a replacement is never replaced again: %252e is "%2e", not ".".
String Replace(std::wstring_view text, std::span<const Escape> escapes, std::wstring_view Escape::*from,
               std::wstring_view Escape::*to) {
    String result;
    while (!text.empty()) {
        const auto match = std::find_if(escapes.begin(), escapes.end(),
                                        [&](const Escape& escape) { return text.starts_with(escape.*from); });
        const bool found = match != escapes.end();
        result += found ? (*match).*to : text.substr(0, 1);
        text.remove_prefix(found ? ((*match).*from).size() : 1);
    }
    return result;
}

String EscapeChars(std::wstring_view text, std::span<const Escape> escapes) {
    return Replace(text, escapes, &Escape::plain, &Escape::code);
}

String UnescapeChars(std::wstring_view text, std::span<const Escape> escapes) {
    if (text.find(L'%') == std::wstring_view::npos) return String(text);
    return Replace(text, escapes, &Escape::code, &Escape::plain);
}

}  // namespace

String EscapePathElement(std::wstring_view element) {
    return EscapeChars(element, kElementEscapes);
}

String JoinEscapedList(const std::vector<String>& paths) {
    String list;
    const wchar_t* separator = L"";
    for (const String& path : paths) {
        list += separator;
        list += EscapeChars(path, kListEscapes);
        separator = L",";
    }
    return list;
}

std::vector<String> SplitEscapedList(std::wstring_view list) {
    std::vector<String> paths;
    StringTokenizer tokenizer(list);
    while (const auto piece = tokenizer.NextToken(L",", L",")) {
        paths.push_back(UnescapeChars(*piece, kListEscapes));
    }
    return paths;
}

AttribPath::AttribPath(std::wstring_view path) {
    StringTokenizer tokenizer(path);
    const auto first = tokenizer.NextToken(L".", L".");
    if (!first) return;
    if (const auto remainder = tokenizer.NextToken(L"", L"")) {
        head_ = UnescapeChars(*first, kElementEscapes);
        rest_ = *remainder;
        hasRest_ = true;
    } else {
        rest_ = UnescapeChars(*first, kElementEscapes);
    }
}

}  // namespace gorq
