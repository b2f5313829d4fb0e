#include "data/text/ToXMLStream.h"

namespace gorq {
namespace {

bool IsTagText(std::wstring_view text) {
    const std::size_t closing = text.find(L'>');
    return closing != std::wstring_view::npos && text.find(L'<') < closing;
}

std::wstring FormatAttributes(const TagAttributes& attributes) {
    std::wstring text;
    for (const auto& [name, value] : attributes) {
        if (!text.empty()) text += L' ';
        text.append(name).append(L"=\"").append(value).append(L"\"");
    }
    return text;
}

}  // namespace

ToXMLStream::Entry::Entry(std::wstring_view elementText, std::wstring_view attributeText)
    : text(elementText) {
    if (!attributeText.empty()) attributes = ParseAttributes(attributeText);
}

bool ToXMLStream::Parse(std::wstring_view text) {
    if (!IsTagText(text)) return text.empty();
    XmlTagScanner scanner(text);
    while (const auto element = scanner.NextElement()) {
        AddElement(element->Name(), element->Text(), element->AttributeText());
    }
    return true;
}

bool ToXMLStream::Reparse(std::wstring_view text) {
    elements_.clear();
    return Parse(text);
}

void ToXMLStream::AddElement(std::wstring_view name, std::wstring_view text,
                             std::wstring_view attributeText) {
    elements_.try_emplace(std::wstring(name), text, attributeText);
}

void ToXMLStream::SetElementText(std::wstring_view name, std::wstring_view text,
                                 std::wstring_view attributeText) {
    elements_.insert_or_assign(std::wstring(name), Entry(text, attributeText));
}

std::wstring ToXMLStream::GetElementText(std::wstring_view name) const {
    const auto found = elements_.find(name);
    return found == elements_.end() ? std::wstring() : found->second.text;
}

std::wstring ToXMLStream::ToText() const {
    std::wstring text;
    for (const auto& [name, entry] : elements_) {
        text.append(L"<").append(name);
        if (entry.attributes) text.append(L" ").append(FormatAttributes(*entry.attributes));
        text.append(L">").append(entry.text).append(L"</").append(name).append(L">");
    }
    return text;
}

}  // namespace gorq
