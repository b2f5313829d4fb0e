#include "data/xml/CXMLWriter.h"

#include <windows.h>

#include "binding/Exception.h"
#include "data/xml/XmlEntryPoints.h"

namespace gorq {
namespace {

constexpr std::wstring_view kDeclaration = L"<?xml version='1.0' encoding='UTF-16'?>";

bool IsXmlCharacter(wchar_t unit) {
    if (unit < L' ') return unit == L'\t' || unit == L'\n' || unit == L'\r';
    return !IS_HIGH_SURROGATE(unit) && !IS_LOW_SURROGATE(unit) && unit < 0xFFFE;
}

// One control character in a name from a store would otherwise cost the whole document.
std::wstring ToXmlCharacters(std::wstring_view text) {
    std::wstring result(text.substr(0, text.find(L'\0')));
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (IS_SURROGATE_PAIR(result[i], result[i + 1])) {
            ++i;
        } else if (!IsXmlCharacter(result[i])) {
            result[i] = L'\xFFFD';
        }
    }
    return result;
}

// `markup` delimits its values with double quotes, and has escaped every "<" and every double quote in them.
std::wstring WithoutDoubleQuotes(std::wstring_view markup) {
    std::wstring result;
    result.reserve(markup.size());
    bool inTag = false;
    bool inValue = false;
    for (const wchar_t unit : markup) {
        if (unit == L'"' && inTag) {
            inValue = !inValue;
            result += L'\'';
        } else if (unit == L'"') {
            result += L"&quot;";
        } else if (unit == L'\'' && inValue) {
            result += L"&apos;";
        } else {
            if (!inValue && (unit == L'<' || unit == L'>')) inTag = unit == L'<';
            result += unit;
        }
    }
    return result;
}

}  // namespace

CXMLWriter::CXMLWriter(std::wstring_view rootName) : root_{.name = std::wstring(rootName)} {}

void CXMLWriter::OpenElement(std::wstring_view name) {
    open_.push_back(&open_.back()->children.emplace_back(XmlElement{.name = std::wstring(name)}));
}

void CXMLWriter::AddAttribute(std::wstring_view name, std::wstring_view value) {
    open_.back()->attributes.push_back({std::wstring(name), ToXmlCharacters(value)});
}

void CXMLWriter::AddText(std::wstring_view text) {
    open_.back()->text += ToXmlCharacters(text);
}

void CXMLWriter::CloseElement() {
    if (open_.size() > 1) open_.pop_back();
}

hv::vek::String CXMLWriter::ToString() const {
    std::wstring markup;
    if (!writeXml(root_, markup)) {
        hv::orq::RaiseOrqError(L"cannot create xml writer", hv::orq::ErrorCode::XmlWriterFailed);
    }
    return hv::vek::String(std::wstring(kDeclaration) + WithoutDoubleQuotes(markup));
}

}  // namespace gorq
