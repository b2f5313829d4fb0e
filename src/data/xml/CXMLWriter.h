#pragma once

#include <string_view>
#include <vector>

#include "data/xml/parser/XmlLibrary.h"
#include "hv/vek/String.h"

namespace gorq {

// Writes one XML document, element by element. A text or value ends at its first 0, and a character that XML
// cannot hold becomes U+FFFD.
class CXMLWriter {
public:
    // Opens the root element, which stays open.
    explicit CXMLWriter(std::wstring_view rootName);
    CXMLWriter(const CXMLWriter&) = delete;
    CXMLWriter& operator=(const CXMLWriter&) = delete;

    // These work on the innermost open element.
    void OpenElement(std::wstring_view name);
    void AddAttribute(std::wstring_view name, std::wstring_view value);
    void AddText(std::wstring_view text);
    void CloseElement();

    // The document with its declaration. It holds no double quote, so that a host can keep it inside a quoted
    // text of its own. Raises hv::orq::Exception.
    hv::vek::String ToString() const;

private:
    XmlElement root_;
    std::vector<XmlElement*> open_{&root_};
};

}  // namespace gorq
